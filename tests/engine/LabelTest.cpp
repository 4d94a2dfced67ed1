// Text: line breaking, label layout and alignment, effects, bitmap fonts, the rasterised texture, and
// typing into text fields.

#include "engine/scene/Label.h"
#include "engine/backend/headless/TestHarness.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/TextField.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// ---- Line breaking.

struct BreakCase {
    // One row of the table below: the arguments for breakTextLines and the lines expected back.
    const char* text;
    // Zero turns wrapping off, so the rows with 0 break at newlines alone.
    float maxWidth;
    // True lets a line end between any two characters. At 30, "hello world" gives "hel", then "lo"
    // because the space would sit at the break, then "wor" and "ld".
    bool anywhere;
    std::vector<std::string> lines;
};

TEST(BreakTextLines, WrapsBetweenWordsAroundCjkAndAtNewlines) {
    // Every code point is 10 wide.
    auto measure = [](const std::string& s) { return 10.0f * float(decodeUtf8(s).size()); };
    // Widths are counts of characters times 10. "hello world" is 110, so it just fits at 110 and
    // splits at 60. An empty paragraph stays as an empty line, and so does the one after a
    // trailing newline.
    const BreakCase cases[] = {
        {"hello world", 60, false, {"hello", "world"}},
        {"hello world", 110, false, {"hello world"}},
        {"a b c", 0, false, {"a b c"}},
        {"one\ntwo", 0, false, {"one", "two"}},
        {"ab\n\ncd\n", 0, false, {"ab", "", "cd", ""}},
        {"aaa bbb ccc", 70, false, {"aaa bbb", "ccc"}},
        {"aaa   bbb", 50, false, {"aaa", "bbb"}}, // spaces at the break are dropped
        {"  indented", 0, false, {"  indented"}}, // but kept at the start of a paragraph
        {"\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c",
         25,
         false,
         {"\xe4\xbd\xa0\xe5\xa5\xbd", "\xe4\xb8\x96\xe7\x95\x8c"}}, // 你好世界: breaks inside CJK text
        {"go \xe4\xbd\xa0\xe5\xa5\xbd", 40, false, {"go \xe4\xbd\xa0", "\xe5\xa5\xbd"}},
        {"abcdefgh", 30, false, {"abc", "def", "gh"}}, // a word wider than the line is split
        {"hi abcdefgh", 50, false, {"hi", "abcde", "fgh"}},
        {"hello world", 30, true, {"hel", "lo", "wor", "ld"}},
    };
    for (const BreakCase& c : cases) {
        std::vector<std::string> got;
        for (const TextLine& line : breakTextLines(c.text, c.maxWidth, c.anywhere, measure)) {
            got.push_back(line.text);
            // The reported width must belong to the text after break spaces are dropped: the first
            // line of "aaa   bbb" is 30, not 60.
            EXPECT_FLOAT_EQ(line.width, measure(line.text)) << c.text;
        }
        EXPECT_EQ(got, c.lines) << "text \"" << c.text << "\" at " << c.maxWidth;
    }
    // An empty string gives no lines at all, unlike an empty paragraph between newlines, so
    // callers can't count on a first line.
    EXPECT_TRUE(breakTextLines("", 100, false, measure).empty());
}

TEST(Utf8, MalformedBytesReadAsReplacementAndRoundTrip) {
    EXPECT_EQ(decodeUtf8("a\xe4\xbd\xa0"), (std::u32string{U'a', 0x4F60}));
    // The literal is split in two because a hex escape takes every hex digit that follows, and 'b'
    // is one. The cut-off lead byte at the end reads as one replacement character.
    EXPECT_EQ(decodeUtf8("\xff"
                         "b\xe4"),
              (std::u32string{0xFFFD, U'b', 0xFFFD}));
    // Well-formed text must come back byte for byte, here with a two-byte and a four-byte
    // sequence.
    EXPECT_EQ(encodeUtf8(decodeUtf8("caf\xc3\xa9 \xf0\x9f\x90\x9f")), "caf\xc3\xa9 \xf0\x9f\x90\x9f");
}

// ---- Labels on the simple metrics (advance 0.55 x size, CJK 1.0 x size, line 1.2 x size).

struct LabelTest : ::testing::Test {
    // Must stay above scene: members are initialised in declaration order and scene is obtained
    // from this harness.
    TestHarness h;
    Scene* scene = h.runEmptyScene();
};

TEST_F(LabelTest, ContentSizeFollowsTheLayout) {
    // Five Latin characters at 0.55 x 20 = 11 each give 55, and one line at 1.2 x 20 gives 24.
    Label* latin = Label::createWithTTF("Hello", "Font/tf2build.ttf", 20);
    EXPECT_FLOAT_EQ(latin->getContentSize().width, 55);
    EXPECT_FLOAT_EQ(latin->getContentSize().height, 24);
    EXPECT_EQ(latin->getAnchorPoint(), Vec2(0.5f, 0.5f));

    Label* cjk = Label::createWithTTF("\xe4\xbd\xa0\xe5\xa5\xbd", "Font/DroidSansFallback.ttf", 20);
    EXPECT_FLOAT_EQ(cjk->getContentSize().width, 40);

    // The new string must be laid out again before the size is read. Height is two lines of 24,
    // and width comes from the longer line, 5 x 11.
    latin->setString("Hi\nthere");
    EXPECT_EQ(latin->getStringNumLines(), 2);
    EXPECT_FLOAT_EQ(latin->getContentSize().width, 55); // "there"
    EXPECT_FLOAT_EQ(latin->getContentSize().height, 48);

    // Wrapping width without a box: as wide as the widest line.
    Label* wrapped = Label::createWithTTF("aaaa bbbb cccc", "Font/tf2build.ttf", 20);
    // At 11 per character "aaaa bbbb" takes 99 and fits in 100, while all three words would take
    // 154. The content width is then 99, not the limit of 100.
    wrapped->setMaxLineWidth(100);
    ASSERT_EQ(wrapped->getStringNumLines(), 2);
    EXPECT_EQ(wrapped->getLines()[0].text, "aaaa bbbb");
    EXPECT_FLOAT_EQ(wrapped->getContentSize().width, 99);

    // A fixed width grows in height with the lines; a fixed box keeps its size.
    wrapped->setDimensions(100, 0);
    // A height of 0 leaves the height to the text, 2 x 24 = 48, while the width is the one given
    // even though the widest line is 99.
    EXPECT_EQ(wrapped->getContentSize(), Size(100, 48));
    // The box is now lower than the 48 the text needs. The size obeys the box, and the line that
    // no longer fits is still counted.
    wrapped->setDimensions(100, 30);
    EXPECT_EQ(wrapped->getContentSize(), Size(100, 30));
    EXPECT_EQ(wrapped->getStringNumLines(), 2);
}

TEST_F(LabelTest, LinesAlignInsideTheBox) {
    // Lines "aaaa bbbb" (99 wide) and "cccc" (44 wide), 24 high each, in a 100 x 60 box.
    Label* label = Label::createWithTTF("aaaa bbbb cccc", "Font/tf2build.ttf", 20, Size(100, 60),
                                        TextHAlignment::Left, TextVAlignment::Top);
    // Expected left edge of the second line and bottom edges of both lines, measured from the
    // lower left corner of the box.
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float x1, y0, y1;
    };
    // The second line leaves 100 - 44 = 56 spare across, so x is 0, 28 or 56. The two lines leave
    // 60 - 48 = 12 spare in height: at the top the first line's bottom is 60 - 24 = 36, centred it
    // is 30, at the bottom 24.
    const Case cases[] = {
        {TextHAlignment::Left, TextVAlignment::Top, 0, 36, 12},
        {TextHAlignment::Center, TextVAlignment::Center, 28, 30, 6},
        {TextHAlignment::Right, TextVAlignment::Bottom, 56, 24, 0},
    };
    for (const Case& c : cases) {
        // One label goes through all cases, so the line rectangles must follow each change of
        // alignment and not keep the earlier layout.
        label->setAlignment(c.h, c.v);
        EXPECT_FLOAT_EQ(label->getLineRect(1).getMinX(), c.x1);
        EXPECT_FLOAT_EQ(label->getLineRect(0).getMinY(), c.y0);
        EXPECT_FLOAT_EQ(label->getLineRect(1).getMinY(), c.y1);
        EXPECT_FLOAT_EQ(label->getLineRect(1).size.width, 44);
    }
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::Right);
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::Bottom);
}

TEST_F(LabelTest, OutlineShadowAndColoursReadBack) {
    Label* label = Label::createWithTTF("OK", "Font/tf2build.ttf", 20);
    label->setTextColor({254, 199, 0, 255});
    label->enableOutline({0, 0, 0, 255}, 1);
    label->enableShadow({0, 0, 0, 125}, Size(1, -1), 0);
    EXPECT_EQ(label->getTextColor(), (Color4B{254, 199, 0, 255}));
    EXPECT_TRUE(label->isOutlineEnabled());
    EXPECT_EQ(label->getOutlineSize(), 1);
    EXPECT_EQ(label->getOutlineColor(), (Color4B{0, 0, 0, 255}));
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getShadowColor(), (Color4B{0, 0, 0, 125}));
    EXPECT_EQ(label->getShadowOffset(), Size(1, -1));
    std::string text;
    EXPECT_TRUE(label->displayText(text));
    EXPECT_EQ(text, "OK");
    // Called without an argument, this switches off outline and shadow together.
    label->disableEffect();
    EXPECT_FALSE(label->isOutlineEnabled());
    EXPECT_FALSE(label->isShadowEnabled());
}

TEST_F(LabelTest, HeadlessLabelDrawsAsCustomWithoutTexture) {
    Label* label = Label::createWithTTF("tank", "Font/tf2build.ttf", 19);
    // The label has to be in the running scene, since drawing happens when stepFrames visits the
    // tree.
    scene->addChild(label);
    h.stepFrames(1);
    // With no font backend set there is nothing to rasterise, so the label reaches the renderer as
    // one custom draw and its texture stays null.
    EXPECT_EQ(h.renderer().customCount(), 1u);
    EXPECT_EQ(label->getRasterTexture(), nullptr);
}

// ---- Bitmap fonts (the data pack's "Font/numberled.fnt": 15-point advances, 24-point lines).

struct BMFontTest : LabelTest {
    // Lets the relative font path resolve under "res". The base fixture is already built here, so
    // the harness exists before the search path is added.
    BMFontTest() { FileUtils::instance().addSearchPath("res"); }
    // Search paths and the font cache outlive a single test, so both are put back here. Otherwise
    // a later test could find files or fonts that this fixture brought in.
    ~BMFontTest() override {
        FileUtils::instance().reset();
        BMFont::clearCache();
    }
};

TEST_F(BMFontTest, MeasuresAndDrawsGlyphsFromThePage) {
    Label* label = Label::createWithBMFont("Font/numberled.fnt", "123");
    ASSERT_NE(label->getBMFont(), nullptr);
    // Three glyphs of 15 make 45. Each glyph is then drawn as its own sprite, hence the count of 3
    // below.
    EXPECT_EQ(label->getContentSize(), Size(45, 24));
    label->setColor({219, 50, 64});
    scene->addChild(label);
    h.stepFrames(1);
    EXPECT_EQ(h.renderer().spriteCount(), 3u);
    label->setString("12\n3");
    // The wider line "12" gives 2 x 15 = 30, and two lines of 24 give 48.
    EXPECT_EQ(label->getContentSize(), Size(30, 48));
}

TEST_F(BMFontTest, MissingFontLogsOnceAndStillMeasures) {
    std::vector<std::string> lines;
    // setLogSink hands back the sink it replaces, which is kept so it can be restored. The new
    // sink holds a reference to the local vector and mustn't outlive it.
    LogSink old =
        setLogSink([&](LogLevel, const std::string&, const std::string& text) { lines.push_back(text); });
    // Counts log lines that name the font, not occurrences inside a line.
    auto mentions = [&] {
        size_t n = 0;
        for (const std::string& l : lines)
            n += l.find("Font/none.fnt") != std::string::npos;
        return n;
    };
    Label* a = Label::createWithBMFont("Font/none.fnt", "abc");
    // Taken before the second label exists, so the later comparison shows whether that label
    // caused more messages.
    size_t first = mentions();
    Label* b = Label::createWithBMFont("Font/none.fnt", "abcd");
    // Restored before the first ASSERT, because a failing ASSERT returns from the test at once and
    // would leave the sink pointing at a dead vector.
    setLogSink(old);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getBMFont(), nullptr);
    // Without a font the text still gets a width that grows with its length: four characters
    // against three.
    EXPECT_GT(b->getContentSize().width, a->getContentSize().width);
    EXPECT_GE(first, 1u);
    EXPECT_EQ(mentions(), first);        // the second label asks no more
    a->enableOutline({0, 0, 0, 255}, 1); // kept, not drawn, no fault
    EXPECT_TRUE(a->isOutlineEnabled());
}

// Numbers out of range are checked before they are converted: such a page, glyph or kerning pair is left
// out, and measures are held finite.
TEST_F(BMFontTest, OutOfRangeIdsAndPagesAreLeftOut) {
    // Ids just past 32 bits would land on real ones if narrowed before the check: 4294967361 would
    // become 'A' and 4294967366 would become 'F'. Page -2147483649 is one below the smallest
    // 32-bit int, and pages 64 and 65 straddle the upper limit.
    const std::string text = "common lineHeight=1e300 base=20\n"
                             "page id=inf file=\"a.png\"\n"
                             "page id=1e300 file=\"a.png\"\n"
                             "page id=-1 file=\"a.png\"\n"
                             "page id=65 file=\"a.png\"\n"
                             "page id=0 file=\"missing.png\"\n"
                             "char id=4294967361 width=5 height=5 xadvance=1\n" // 2^32 + 'A'
                             "char id=1e300 xadvance=2\n"
                             "char id=inf xadvance=3\n"
                             "char xadvance=3\n"
                             "char id=66 page=1e300 xadvance=4\n"
                             "char id=67 page=-2147483649 xadvance=5\n"
                             "char id=68 page=nan xadvance=6\n"
                             "char id=69 page=0 xadvance=1e300\n"
                             "char id=70 xadvance=7\n"
                             "char id=71 page=64 xadvance=8\n"
                             "kerning first=4294967366 second=70 amount=9\n"
                             "kerning first=70 second=1e300 amount=9\n"
                             "kerning first=70 second=70 amount=-1\n";
    // The new object starts with one reference and RefPtr adds its own. Releasing the first leaves
    // RefPtr as sole owner, so the font is freed even when an ASSERT leaves early.
    BMFont* raw = new BMFont();
    RefPtr<BMFont> font(raw);
    raw->release();
    ASSERT_TRUE(font->init("Font/odd.fnt", text));
    // 1e300 is held to 1e9, as is the advance of 'E' below. The line itself is kept, only its
    // number is limited.
    EXPECT_FLOAT_EQ(font->getLineHeight(), 1e9f);
    // Page 0 names a file that can't be found but still yields a page object, so glyphs on it have
    // something to refer to.
    EXPECT_NE(font->getPage(0), nullptr);
    for (int page : {1, 64, 65, -1})
        EXPECT_EQ(font->getPage(page), nullptr) << page;
    // 'A' has only unusable ids, and 'B', 'C' and 'D' have valid ids but unusable pages. A char
    // line without an id mustn't turn into glyph 0.
    for (char32_t c : {U'\0', U'\1', U'A', U'B', U'C', U'D'})
        EXPECT_EQ(font->glyph(c), nullptr) << uint32_t(c);
    ASSERT_NE(font->glyph(U'E'), nullptr);
    EXPECT_FLOAT_EQ(font->glyph(U'E')->xAdvance, 1e9f);
    ASSERT_NE(font->glyph(U'F'), nullptr);
    // A char line that gives no page belongs to page 0.
    EXPECT_EQ(font->glyph(U'F')->page, 0);
    EXPECT_FLOAT_EQ(font->glyph(U'F')->xAdvance, 7);
    ASSERT_NE(font->glyph(U'G'), nullptr);
    // 64 is the highest page number accepted. The glyph is kept although no page 64 was declared,
    // so getPage can be null for a glyph's page.
    EXPECT_EQ(font->glyph(U'G')->page, 64);
    // Had the oversized first id been cut to 32 bits, a pair (F, F) of 9 would have come up as
    // well.
    EXPECT_FLOAT_EQ(font->kerning(U'F', U'F'), -1);
    // 7 for the first F, -1 kerning between the two, 7 for the second.
    EXPECT_FLOAT_EQ(font->measureLine("FF"), 13);
}

// ---- The rasterised texture, with a backend that draws each line as blocks.

// 10 points per character, 10-point lines; a line is a block of the text colour inside a frame of the
// outline colour.
struct BlockFontBackend : FontBackend {
    // Lets a test tell a reused texture from a remade one.
    int rasterCalls = 0;
    float measureLine(const std::string&, float, const std::string& text) override {
        return 10.0f * float(decodeUtf8(text).size());
    }
    float lineHeight(const std::string&, float) override { return 10; }
    bool rasterizeLine(const std::string&, float, const std::string& text, Color4B color, int outline,
                       Color4B outlineColor, TextRaster& out) override {
        ++rasterCalls;
        // The frame adds the outline on both sides: "ab" with outline 1 gives 22 x 12, whereas
        // measureLine still says 20.
        out.width = 10 * int(decodeUtf8(text).size()) + 2 * outline;
        out.height = 10 + 2 * outline;
        // The cast comes first so the whole product is computed as size_t and not as int.
        out.rgba.assign(size_t(out.width) * out.height * 4, 0);
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) {
                // With outline 0 every pixel counts as inner, so the block is then all text
                // colour.
                bool inner =
                    x >= outline && y >= outline && x < out.width - outline && y < out.height - outline;
                Color4B c = inner ? color : outlineColor;
                uint8_t* p = &out.rgba[(size_t(y) * out.width + x) * 4];
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        return true;
    }
};

struct RasterTest : LabelTest {
    BlockFontBackend backend;
    // The backend member is fully built before this body runs, so the address handed over is that
    // of a live object.
    RasterTest() { FontRenderer::setBackend(&backend); }
    // Runs before the backend member is destroyed, so FontRenderer isn't left with a pointer to
    // it.
    ~RasterTest() override { FontRenderer::setBackend(nullptr); }
    // Rows are stored from the top: y 0 is the top row, so the shadow that falls downwards shows
    // up at high y.
    static Color4B pixel(const Texture2D* t, int x, int y) {
        const uint8_t* p = &t->getPixels()[(size_t(y) * t->getPixelsWide() + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

TEST_F(RasterTest, OutlineAndShadowComposeIntoOneTexture) {
    Label* label = Label::createWithTTF("ab", "any.ttf", 10);
    label->setTextColor({250, 200, 0, 255});
    label->enableOutline({0, 0, 0, 255}, 1);
    label->enableShadow({0, 0, 255, 255}, Size(2, -2));
    scene->addChild(label);
    h.stepFrames(1);
    // With a raster available the label is drawn as a single textured sprite in place of the
    // custom draw.
    EXPECT_EQ(h.renderer().spriteCount(), 1u);
    EXPECT_EQ(h.renderer().customCount(), 0u);
    const Texture2D* t = label->getRasterTexture();
    ASSERT_NE(t, nullptr);
    // Text 20 x 10, outline 1 on each side, shadow 2 right and 2 down: node space (-1,-3)-(23,11).
    EXPECT_EQ(t->getPixelsWide(), 24);
    EXPECT_EQ(t->getPixelsHigh(), 14);
    EXPECT_EQ(pixel(t, 0, 0), (Color4B{0, 0, 0, 255}));     // outline corner
    // The shadow covers this pixel too, so the text must be painted over it.
    EXPECT_EQ(pixel(t, 5, 5), (Color4B{250, 200, 0, 255})); // text
    EXPECT_EQ(pixel(t, 23, 13), (Color4B{0, 0, 255, 255})); // shadow only
    // The shadow starts two rows down and the text ends two columns earlier, so the top right
    // corner stays transparent.
    EXPECT_EQ(pixel(t, 23, 0).a, 0);                        // nothing
    // Unchanged state reuses the texture; a new text remakes it.
    h.stepFrames(1);
    // One call serves two frames, and the shadow too, which takes its shape from the same raster.
    EXPECT_EQ(backend.rasterCalls, 1);
    label->setString("abc");
    h.stepFrames(1);
    EXPECT_EQ(backend.rasterCalls, 2);
    // 30 for three characters, 2 for the outline on both sides and 2 for the shadow offset.
    EXPECT_EQ(label->getRasterTexture()->getPixelsWide(), 34);
}

// ---- Text fields.

struct RecordingKeyboard : IMEDelegate {
    std::string log;
    void keyboardWillShow() override { log += "show "; }
    void keyboardWillHide() override { log += "hide "; }
};

struct RefusingDelegate : TextFieldDelegate {
    bool refuseDigits = true;
    // True means refuse: the field then leaves its string as it was.
    bool onTextFieldInsertText(TextField*, const std::string& text) override {
        return refuseDigits && text.find_first_of("0123456789") != std::string::npos;
    }
};

struct TextFieldTest : LabelTest {
    TextField* field = TextField::create("<name>", "Font/tf2build.ttf", 22, Size(300, 34));
    // A singleton shared by all tests, so what is attached or hooked here must be undone before a
    // test ends.
    IMEDispatcher& ime = IMEDispatcher::instance();
    TextFieldTest() { scene->addChild(field); }
};

TEST_F(TextFieldTest, TypingGoesToTheAttachedFieldOnly) {
    EXPECT_EQ(field->getString(), "");
    EXPECT_EQ(field->getLines().at(0).text, "<name>"); // the placeholder shows
    // With no field attached the text is dropped, not kept for the next field that attaches.
    ime.dispatchInsertText("lost");
    EXPECT_EQ(field->getString(), "");

    int changes = 0;
    field->setOnChange([&](TextField*) { ++changes; });
    EXPECT_TRUE(field->attachWithIME());
    EXPECT_TRUE(ime.isKeyboardOpen());
    // Created after the keyboard opened, so its log has no "show" for that and begins with the
    // hide further down.
    RecordingKeyboard keyboard;
    ime.dispatchInsertText("Jo");
    ime.dispatchInsertText("hnny \xc3\xa9");
    EXPECT_EQ(field->getString(), "Johnny \xc3\xa9");
    EXPECT_EQ(field->getLines().at(0).text, "Johnny \xc3\xa9");
    ime.dispatchDeleteBackward(); // one character, two bytes
    EXPECT_EQ(field->getString(), "Johnny ");
    // Two insertions and one deletion, each reported once.
    EXPECT_EQ(changes, 3);

    // Text before the line break is inserted, the break ends the input and the rest is discarded.
    ime.dispatchInsertText("V\nignored");
    EXPECT_EQ(field->getString(), "Johnny V");
    EXPECT_FALSE(ime.isKeyboardOpen()); // a line break closes the keyboard
    EXPECT_EQ(keyboard.log, "hide ");
    EXPECT_TRUE(field->attachWithIME());
    EXPECT_EQ(keyboard.log, "hide show ");
}

TEST_F(TextFieldTest, MaxLengthDelegateAndRemoval) {
    field->setMaxLength(5);
    field->attachWithIME();
    // Calling the field directly takes the same length limit: the part that fits is kept, the rest
    // is cut, and the insertion isn't refused as a whole.
    field->insertText("abcdefg");
    EXPECT_EQ(field->getString(), "abcde");
    field->setString("xy");
    RefusingDelegate refuse;
    field->setDelegate(&refuse);
    // The delegate turns down "7" and lets "z" through, which gives "xyz".
    field->insertText("7");
    field->insertText("z");
    EXPECT_EQ(field->getString(), "xyz");
    // The delegate is a local declared after the field was made, so it is detached while it still
    // exists.
    field->setDelegate(nullptr);

    // Starts as true so that only a call of the hook with false can satisfy the check below.
    bool hookOpen = true;
    ime.setKeyboardHook([&](bool open) { hookOpen = open; });
    field->removeFromParent(); // leaving the scene closes the keyboard
    EXPECT_FALSE(ime.isKeyboardOpen());
    EXPECT_FALSE(hookOpen);
    // The hook refers to a local variable while the dispatcher lives on, so it is taken out before
    // the test returns.
    ime.setKeyboardHook({});
    ime.dispatchInsertText("after"); // nothing attached, nothing dangling
}

} // namespace
