// The program's options, its input scripts, its device set-up, and whole runs of the program: with no
// display, headless with a screenshot, and a scripted tap reaching a listener.

#include "DataPackTestSupport.h"

#include "app/InputScript.h"
#include "app/Options.h"

#include "engine/backend/headless/TestHarness.h"
#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/PngImage.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/TextField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <sys/wait.h>

namespace {

using engine::DeviceOption;
using engine::LanguageOption;

// Taking the vector by value lets each test write its arguments as a braced list. The program's
// own name is not among them, so the first element is already an option.
app::ParsedOptions parse(std::vector<std::string> args) {
    return app::parseOptions(args);
}

TEST(SdlShellTest, OptionsParseEveryFormAndRejectBadValues) {
    // Both spellings of a value are mixed on purpose: --seed=42 joins it with an equals sign,
    // while the others take it from the next argument.
    app::ParsedOptions p = parse({"--headless", "--frames", "600", "--seed=42", "--input", "in.txt",
                                  "--screenshot", "out.png", "--dump-scene", "scene.json", "--data-dir",
                                  "/tmp/d", "--device", "phone960", "--language", "ko"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.frames, 600u);
    EXPECT_EQ(p.options.seed, 42u);
    EXPECT_EQ(p.options.inputFile, "in.txt");
    EXPECT_EQ(p.options.screenshotFile, "out.png");
    EXPECT_EQ(p.options.dumpSceneFile, "scene.json");
    EXPECT_EQ(p.options.dataDir, "/tmp/d");
    EXPECT_EQ(p.options.device, DeviceOption::Phone960);
    EXPECT_EQ(p.options.language, LanguageOption::Korean);

    app::ParsedOptions none = parse({});
    // An empty command line is valid. It leaves the device at Default and the date empty, and asks
    // for neither headless running nor a frame count.
    ASSERT_TRUE(none.ok);
    EXPECT_FALSE(none.options.headless);
    EXPECT_FALSE(none.options.frames);
    EXPECT_EQ(none.options.device, DeviceOption::Default);
    EXPECT_TRUE(parse({"--help"}).options.help);
    EXPECT_EQ(parse({"--device=tablet"}).options.device, DeviceOption::Tablet);
    EXPECT_EQ(parse({"--language", "zh"}).options.language, LanguageOption::Chinese);
    EXPECT_EQ(parse({"--frames", "0"}).options.frames, 0u);
    EXPECT_EQ(parse({"--date", "2027-01-01"}).options.date, "2027-01-01");
    // 2028 is a leap year, so 29 February is accepted here, while the same day in 2027 is among
    // the rejected values below. The parser has to check the day against the real calendar, not
    // just against 31.
    EXPECT_EQ(parse({"--date=2028-02-29"}).options.date, "2028-02-29");
    EXPECT_TRUE(none.options.date.empty());
    {
        // The result is turned back into calendar fields with localtime_r, so noon is meant in the
        // machine's own time zone and the check holds in whichever zone the test runs. tm_year
        // counts from 1900 and tm_mon from 0, hence the + 1900 and the 0 for January.
        std::optional<std::time_t> noon = app::noonOfDate("2027-01-01");
        ASSERT_TRUE(noon);
        std::tm local{};
        localtime_r(&*noon, &local);
        EXPECT_EQ(local.tm_year + 1900, 2027);
        EXPECT_EQ(local.tm_mon, 0);
        EXPECT_EQ(local.tm_mday, 1);
        EXPECT_EQ(local.tm_hour, 12);
    }

    // Each row is one whole command line that must fail: values that are missing, empty, signed,
    // followed by stray characters or too large for 64 bits, names that are not known, and a
    // switch given a value. Bare --headless is refused too, although it parses above together with
    // --frames 600.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "12x"},
        {"--frames", "1e3"},
        {"--frames", ""},
        {"--seed", "99999999999999999999999"},
        {"--device", "watch"},
        {"--device"},
        {"--language", "fr"},
        {"--screenshot"},
        {"--headless=1"},
        {"--headless"},
        {"--fullscreen"},
        {"frames"},
        {"--date"},
        {"--date", "2027-02-29"},
        {"--date", "2027-1-1"},
        {"--date", "tomorrow"},
        {"--date", "2027-13-01"},
        {"--date", "2027-01-01x"},
        {"--date", "1969-12-31"},
    };
    for (const auto& args : bad) {
        app::ParsedOptions r = parse(args);
        // Rows hold one or two arguments, so args[1] is read only after the size check. The
        // failing row is printed because the loop gives no other hint of which one it was.
        EXPECT_FALSE(r.ok) << args[0] << (args.size() > 1 ? " " + args[1] : "");
        EXPECT_FALSE(r.error.empty());
    }
    // A well-written day before the clock's start says what is wanted.
    EXPECT_NE(parse({"--date", "1969-12-31"}).error.find("from 1970-01-01 on"), std::string::npos);
}

TEST(SdlShellTest, InputScriptKeepsGoodLinesInFrameOrderAndReportsBadOnes) {
    app::InputScript s = app::parseInputScript("# a comment\n"
                                               "\n"
                                               "10 down 100 200\n"
                                               "5 tap 1.5 -2\r\n"
                                               "10 move 110 210.25\n"
                                               "11 up 110 210\n"
                                               "x tap 1 1\n"
                                               "-3 tap 1 1\n"
                                               "12 press 1 1\n"
                                               "12 tap 1\n"
                                               "12 tap 1 1 1\n"
                                               "12 tap nan 1\n"
                                               "12 tap 1 inf\n"
                                               "12 tap 1,5 2\n"
                                               "   7   tap   3   4   \n");
    // This must stop the test on a wrong count, since the loop below indexes the events without
    // looking at their number.
    ASSERT_EQ(s.events.size(), 5u);
    // Events come out sorted by frame, so the script's last line, frame 7, ends up second. The
    // down and the move of frame 10 must stay in the order they were written: a sort that swapped
    // equal frames would move a finger before it touched.
    const std::array<std::pair<uint64_t, app::InputKind>, 5> want = {{{5, app::InputKind::Tap},
                                                                      {7, app::InputKind::Tap},
                                                                      {10, app::InputKind::Down},
                                                                      {10, app::InputKind::Move},
                                                                      {11, app::InputKind::Up}}};
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(s.events[i].frame, want[i].first) << i;
        EXPECT_EQ(s.events[i].kind, want[i].second) << i;
    }
    EXPECT_FLOAT_EQ(s.events[0].x, 1.5f);
    EXPECT_FLOAT_EQ(s.events[0].y, -2);
    EXPECT_FLOAT_EQ(s.events[3].y, 210.25f);
    ASSERT_EQ(s.errors.size(), 8u);
    // rfind with position 0 can only match at the very start, so comparing its result with 0 is a
    // prefix test. The same idiom is used in the tests below.
    EXPECT_EQ(s.errors[0].rfind("line 7:", 0), 0u) << s.errors[0];
    EXPECT_EQ(s.errors.back().rfind("line 14:", 0), 0u) << s.errors.back();
}

TEST(SdlShellTest, InputScriptTypesTheRestOfATextLineAndBackspaces) {
    // One space after the word text separates it from what is typed, and everything beyond that
    // space is kept. So "4 text  Fin 42 " types " Fin 42 " with both outer spaces, and "7 text "
    // types an empty string, but "8 text" lacks the separator and is an error. A carriage return
    // at the end is not part of the text. A count after backspace is refused.
    app::InputScript s = app::parseInputScript("4 text  Fin 42 \n"
                                               "5 backspace\n"
                                               "6 text Mr.Fin\r\n"
                                               "7 text \n"
                                               "8 text\n"
                                               "9 backspace 2\n"
                                               "x text hi\n"
                                               "  3   text a|b@c\n");
    struct Want {
        uint64_t frame;
        app::InputKind kind;
        std::string text;
    };
    // The frame 3 event stands last in the script but first here, because text and backspace
    // events are sorted by frame as touches are.
    const Want want[] = {{3, app::InputKind::Text, "a|b@c"},
                         {4, app::InputKind::Text, " Fin 42 "},
                         {5, app::InputKind::Backspace, ""},
                         {6, app::InputKind::Text, "Mr.Fin"},
                         {7, app::InputKind::Text, ""}};
    ASSERT_EQ(s.events.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(s.events[i].frame, want[i].frame) << i;
        EXPECT_EQ(s.events[i].kind, want[i].kind) << i;
        EXPECT_EQ(s.events[i].text, want[i].text) << i;
    }
    ASSERT_EQ(s.errors.size(), 3u);
    EXPECT_EQ(s.errors[0].rfind("line 5:", 0), 0u) << s.errors[0];
    EXPECT_EQ(s.errors[2].rfind("line 7:", 0), 0u) << s.errors[2];
}

TEST(SdlShellTest, TypingGoesToTheFieldHoldingTheKeyboardOrIsSkippedWithALine) {
    engine::TestHarness harness;
    engine::Scene* scene = harness.runEmptyScene();
    engine::TextField* field = engine::TextField::create("", "", 12);
    scene->addChild(field);
    app::InputScript s = app::parseInputScript("0 text lost\n1 text Fin 4\n2 backspace\n2 text 42\n");
    app::InputPlayer player(s.events);
    // The capture starts after the scene and field are set up, so the counts below cover delivery
    // only.
    testsupport::LogCapture log;
    // No field holds the keyboard yet, so "lost" is dropped for good with one log line. It is not
    // kept back for the field that attaches later.
    player.deliver(0);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(field->getString(), "");
    field->attachWithIME();
    // Frame 1 was never asked for, so this one call must deliver its events as well as those of
    // frame 2, in order: "Fin 4", then the backspace leaves "Fin ", then "42" makes "Fin 42".
    player.deliver(2);
    EXPECT_EQ(field->getString(), "Fin 42");
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(player.remaining(), 0u);
    field->detachWithIME();
}

TEST(SdlShellTest, OutsideTextInMessagesIsQuotedEscapedAndCut) {
    struct Case {
        std::string text;
        // The limit counts characters after escaping and leaves out the surrounding quotes. "abc"
        // plus the four characters of \x01 makes exactly 7 and fits; with "abcd" it would be 8, so
        // the whole escape is dropped and "..." follows the closing quote.
        size_t limit;
        std::string quoted;
    };
    // The row with the control bytes gives its length, 8, explicitly because it holds a zero byte.
    // Built from the bare literal, the string would end there and the bytes after it would go
    // untested.
    const Case cases[] = {
        {"12 tap 1 1", 80, "\"12 tap 1 1\""},
        {"say \"hi\" \\ there", 80, "\"say \\\"hi\\\" \\\\ there\""},
        {"a\tb\rc\nd", 80, "\"a\\tb\\rc\\nd\""},
        {std::string("\x1b[2J\0\x7f\xc3\xa9", 8), 80, "\"\\x1b[2J\\x00\\x7f\\xc3\\xa9\""},
        {std::string(100000, 'x'), 80, "\"" + std::string(80, 'x') + "\"..."},
        {"abcd\x01", 7, "\"abcd\"..."}, // an escape never split: "\x01" does not fit in the last 3
        {"abc\x01", 7, "\"abc\\x01\""},
        {"", 80, "\"\""},
    };
    // The failure message shows at most 20 characters of the input, so the row of 100000 letters
    // cannot flood the test's output.
    for (const Case& c : cases)
        EXPECT_EQ(engine::quoteForLog(c.text, c.limit), c.quoted) << c.text.substr(0, 20);
    // The script parser quotes the bad line that way.
    app::InputScript s = app::parseInputScript("1 tap \x1b 2\n");
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_NE(s.errors[0].find("\"1 tap \\x1b 2\""), std::string::npos) << s.errors[0];
}

TEST(SdlShellTest, PlayerDeliversEachFrameAndSkipsTouchesOutOfOrder) {
    engine::TestHarness harness;
    engine::Scene* scene = harness.runEmptyScene();
    std::vector<std::string> seen;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The began and moved handlers record x and the ended handler records y. A tap at 5 6
    // therefore shows up as "began 5" and "ended 6", which checks both coordinates with short
    // strings.
    listener->onTouchBegan = [&](engine::Touch* t, engine::Event*) {
        seen.push_back("began " + std::to_string(int(t->getLocation().x)));
        return true;
    };
    listener->onTouchMoved = [&](engine::Touch* t, engine::Event*) {
        seen.push_back("moved " + std::to_string(int(t->getLocation().x)));
    };
    listener->onTouchEnded = [&](engine::Touch* t, engine::Event*) {
        seen.push_back("ended " + std::to_string(int(t->getLocation().y)));
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  scene);

    // The up at frame 0 has no touch to end, and the second down at frame 3 comes while the first
    // is still held. Both are skipped with a log line each, and the touch begun at 7 8 carries on
    // through its move and up as if the second down were not there.
    app::InputScript s =
        app::parseInputScript("0 up 1 1\n2 tap 5 6\n3 down 7 8\n3 down 9 9\n4 move 8 8\n6 up 8 9\n");
    app::InputPlayer player(s.events);
    testsupport::LogCapture log;
    std::vector<size_t> seenAfter;
    for (uint64_t f = 0; f < 8; ++f) {
        player.deliver(f);
        // The count is taken before the frame is stepped, so the listener must have been called
        // within deliver itself. The tap at frame 2 raises it from 0 to 2 at once, as its began
        // and ended arrive in the same call, and frames without events leave it unchanged.
        seenAfter.push_back(seen.size());
        harness.stepFrames(1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"began 5", "ended 6", "began 7", "moved 8", "ended 9"}));
    EXPECT_EQ(seenAfter, (std::vector<size_t>{0, 0, 2, 3, 4, 4, 5, 5}));
    EXPECT_EQ(log.lines.size(), 2u); // the first up and the second down
    EXPECT_EQ(player.remaining(), 0u);
}

TEST(SdlShellTest, DeviceSetUpGivesFrameClassAndLanguage) {
    struct Case {
        DeviceOption device;
        engine::DeviceClass cls;
        float width, height;
    };
    // Default and Phone share the 800 by 450 frame and differ only in the device class, so the
    // class cannot be worked out from the size.
    const Case cases[] = {{DeviceOption::Default, engine::DeviceClass::Other, 800, 450},
                          {DeviceOption::Phone, engine::DeviceClass::Phone, 800, 450},
                          {DeviceOption::Phone960, engine::DeviceClass::Phone, 960, 640},
                          {DeviceOption::Tablet, engine::DeviceClass::Tablet, 1024, 768}};
    for (const Case& c : cases) {
        // Every call writes to the one shared Device instance, so each row also checks that the
        // values of the row before it are replaced.
        engine::Application::setupDevice(c.device, LanguageOption::Korean);
        EXPECT_EQ(engine::Device::instance().getDeviceClass(), c.cls);
        EXPECT_EQ(engine::Device::instance().getFrameSize().width, c.width);
        EXPECT_EQ(engine::Device::instance().getFrameSize().height, c.height);
        EXPECT_EQ(engine::Device::instance().getLanguage(), engine::DeviceLanguage::Korean);
    }
    // The part after the language code, such as _CN.UTF-8, does not matter. Languages other than
    // Chinese and Korean, the plain "C" locale and a null pointer all give Other.
    EXPECT_EQ(engine::Application::languageFromLocale("zh_CN.UTF-8"), engine::DeviceLanguage::Chinese);
    EXPECT_EQ(engine::Application::languageFromLocale("ko_KR"), engine::DeviceLanguage::Korean);
    EXPECT_EQ(engine::Application::languageFromLocale("en_GB.UTF-8"), engine::DeviceLanguage::Other);
    EXPECT_EQ(engine::Application::languageFromLocale("C"), engine::DeviceLanguage::Other);
    EXPECT_EQ(engine::Application::languageFromLocale(nullptr), engine::DeviceLanguage::Other);
    // The loop leaves the shared Device set up as a Korean tablet, so state is reset before other
    // tests in the process run. The checks above are EXPECTs, not ASSERTs, so a failure among them
    // does not skip this call.
    testsupport::resetDataPackState();
}

// Runs the program with `args` in an environment stripped of any display; returns its exit status and
// what it wrote to standard error.
int runProgram(const std::string& args, std::string& stderrText, const std::string& environment = "") {
    // env applies its assignments from left to right, so the caller's environment comes last and
    // can replace the values set here. It may also end in a command, which then starts the
    // program. AQ_PROGRAM has to be a string literal for the pasting to work. The redirections
    // depend on their order: standard error is joined to the pipe first, then standard output
    // alone is discarded. The shell splits args, so paths in it must not contain spaces.
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "
                          "ASAN_OPTIONS=detect_leaks=1 " +
                          environment + " " AQ_PROGRAM " " + args + " 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    std::array<char, 512> buffer;
    // Tests pass the same string to several runs, so what the previous run wrote must not remain
    // in it.
    stderrText.clear();
    // The pipe is read to its end before pclose waits for the command. Waiting first could hang,
    // with the program blocked on a full pipe that nobody empties.
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        stderrText.append(buffer.data(), n);
    int status = pclose(pipe);
    // WEXITSTATUS means something only after a normal exit. Other endings give -1, as a failed
    // popen does, and no real exit status, 0 to 255, can be mistaken for it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SdlShellTest, WithNoDisplayTheProgramSaysSoInOneLineAndFails) {
    testsupport::TempDir dir;
    std::string err;
    // Neither --headless nor a video driver is given, so the program has to look for a display,
    // and runProgram has removed the variables that would lead to one.
    int status = runProgram("--data-dir " + dir.path(), err);
    EXPECT_NE(status, 0);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("no display"), std::string::npos) << err;
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
}

TEST(SdlShellTest, HeadlessRunWritesAScreenshotOfTheLastFrame) {
    testsupport::TempDir dir;
    std::string err;
    std::string shot = dir.path() + "/out.png";
    int status = runProgram(
        "--demo --headless --frames 120 --seed 3 --data-dir " + dir.path() + " --screenshot " + shot, err);
    ASSERT_EQ(status, 0) << err;
    engine::PngImage png = engine::decodePng(engine::FileUtils::instance().getDataFromFile(shot));
    ASSERT_TRUE(png.ok) << png.error;
    EXPECT_EQ(png.width, 800);
    EXPECT_EQ(png.height, 450);
    // The demo's white band lies over the sand at the bottom; the top is the backdrop's deep blue.
    const uint8_t* top = &png.pixels[(size_t(5) * 800 + 400) * 4];
    // Pixels are four bytes each, in rows from the top. The sample is column 400 of row 5, at byte
    // (5 * 800 + 400) * 4 = 17600, with red at 0, blue at 2 and alpha at 3. Comparing blue with
    // red checks the colour without fixing an exact shade.
    EXPECT_GT(top[2], top[0]);
    EXPECT_EQ(top[3], 255);

    // The scene dump of the same kind of run names the demo's sprites.
    std::string dump = dir.path() + "/scene.json";
    ASSERT_EQ(
        runProgram("--demo --headless --frames 2 --data-dir " + dir.path() + " --dump-scene " + dump, err), 0)
        << err;
    std::string json = engine::FileUtils::instance().getStringFromFile(dump);
    EXPECT_EQ(json.rfind("{\"type\": \"Scene\"", 0), 0u) << json.substr(0, 80);
    EXPECT_NE(json.find("\"frame\": \"BounsPet1EggShake-3.png\""), std::string::npos);

    // A tablet run draws the tablet's design size.
    status = runProgram(
        "--headless --frames 2 --device tablet --data-dir " + dir.path() + " --screenshot " + shot, err);
    ASSERT_EQ(status, 0) << err;
    png = engine::decodePng(engine::FileUtils::instance().getDataFromFile(shot));
    ASSERT_TRUE(png.ok);
    // A headless picture has the design size, not the tablet's 1024 by 768 frame. It keeps the
    // tablet's shape: 800 * 768 / 1024 = 600. The new height also proves that the first run's file
    // at this path was replaced.
    EXPECT_EQ(png.width, 800);
    EXPECT_EQ(png.height, 600);
}

// The window path on SDL's offscreen video driver: frames run, a tap reaches the demo's button, and the
// screenshot is the window's own pixels, letterboxed. The leak check is off for this run only: the GL
// drivers SDL loads for the window keep allocations past exit.
TEST(SdlShellTest, WindowRunOnTheOffscreenDriverLetterboxesAndTakesTaps) {
    testsupport::TempDir dir;
    std::string err;
    std::string shot = dir.path() + "/window.png", dump = dir.path() + "/scene.json";
    // The tap is given in design coordinates, with 400 the middle of the 800 wide area, not in
    // window pixels. It comes at frame 5 of 20, which leaves frames for the button to react before
    // the dump is written.
    std::string script = dir.write("taps.txt", std::string("5 tap 400 80\n"));
    int status = runProgram("--demo --frames 20 --device tablet --input " + script + " --data-dir " +
                                dir.path() + " --screenshot " + shot + " --dump-scene " + dump,
                            err, "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0");
    ASSERT_EQ(status, 0) << err;
    engine::PngImage png = engine::decodePng(engine::FileUtils::instance().getDataFromFile(shot));
    ASSERT_TRUE(png.ok) << png.error;
    // The tablet's 1024x768 window shows the 800x450 design area scaled 1.28, 96-pixel bars above and below.
    ASSERT_EQ(png.width, 1024);
    ASSERT_EQ(png.height, 768);
    auto pixel = [&](int x, int y) { return &png.pixels[(size_t(y) * png.width + x) * 4]; };
    // The picture is 450 * 1.28 = 576 rows high and covers rows 96 to 671. Rows 10 and 90
    // therefore lie in the top bar and 680 and 760 in the bottom one, while row 110, checked
    // below, is inside the picture.
    for (int y : {10, 90, 680, 760}) {
        EXPECT_EQ(pixel(512, y)[0], 0) << y;
        EXPECT_EQ(pixel(512, y)[2], 0) << y;
    }
    EXPECT_GT(pixel(512, 110)[2], 80) << "the backdrop's blue starts below the top bar";
    std::string json = engine::FileUtils::instance().getStringFromFile(dump);
    EXPECT_NE(json.find("\"text\": \"Tapped!\""), std::string::npos) << "the scripted tap pressed the button";
}

// Closing the window (SIGTERM becomes SDL's quit) runs the quit hooks and flushes the settings store.
TEST(SdlShellTest, ClosingTheWindowRunsTheQuitHooksAndFlushesTheSettings) {
    testsupport::TempDir dir;
    std::string err;
    // There is no --frames, so only the signal ends this run. The environment string ends in a
    // timeout command that starts the program and sends TERM after 5 seconds. With
    // --preserve-status the result is the program's own exit status; otherwise timeout would
    // report 124 even after a clean quit.
    int status = runProgram(
        "--demo --data-dir " + dir.path(), err,
        "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 timeout --preserve-status -s TERM 5");
    EXPECT_EQ(status, 0) << err;
    engine::SettingsStore store;
    ASSERT_TRUE(store.open(dir.path()));
    // The folder was new, so exactly one launch is counted. The store is opened here only after
    // the program has ended, so both values must have reached the disk, not just its memory.
    EXPECT_EQ(store.getInt("demoLaunches"), 1);
    EXPECT_EQ(store.getString("demoQuit"), "1");
}

// The game itself on a damaged store: the file is moved aside with one line, the menu comes up, and the
// fresh store is sound for the next run.
TEST(SdlShellTest, TheGameOnACorruptStoreMovesItAsideAndStartsFromDefaults) {
    testsupport::TempDir dir;
    // The file begins with the 16 bytes that open every SQLite 3 database, including the closing
    // zero, which is why the length is given. The other 4080 bytes are filler, 4096 in all. A
    // check of the header alone would take it for a real database.
    const std::string junk = std::string("SQLite format 3\0", 16) + std::string(4080, '\xee');
    dir.write("settings.sqlite3", junk);
    std::string err, dump = dir.path() + "/scene.json";
    ASSERT_EQ(runProgram("--headless --frames 30 --data-dir " + dir.path() + " --dump-scene " + dump, err), 0)
        << err;
    size_t first = err.find("not a valid settings store");
    ASSERT_NE(first, std::string::npos) << err;
    // Searching again from just past the first match proves that the message appears once, not
    // merely at least once.
    EXPECT_EQ(err.find("not a valid settings store", first + 1), std::string::npos) << err;
    EXPECT_NE(engine::FileUtils::instance().getStringFromFile(dump).find("\"class\": \"MainMenuLayer\""),
              std::string::npos);

    std::vector<std::string> moved;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().rfind("settings.sqlite3.corrupt-", 0) == 0)
            moved.push_back(entry.path().string());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(engine::FileUtils::instance().getStringFromFile(moved[0]), junk) << "kept as it was";

    ASSERT_EQ(runProgram("--headless --frames 2 --data-dir " + dir.path(), err), 0) << err;
    // runProgram empties err at the start of each run, so this sees only the second run's output
    // and not the message about the damaged file.
    EXPECT_EQ(err.find("settings"), std::string::npos) << "the fresh store opens cleanly: " << err;
    engine::SettingsStore store;
    ASSERT_TRUE(store.open(dir.path()));
    EXPECT_EQ(store.getString("justPreLoad"), "1");
}

TEST(SdlShellTest, BadCommandLinesAndMissingScriptsNeverCrash) {
    testsupport::TempDir dir;
    std::string err;
    // Status 2 is expected both for an option that does not parse and, below, for valid options
    // that name a script which is not there. --help counts as success.
    EXPECT_EQ(runProgram("--frames many", err), 2);
    EXPECT_NE(err.find("--frames"), std::string::npos);
    EXPECT_EQ(runProgram("--headless --frames 3 --demo --input " + dir.path() + "/absent.txt --data-dir " +
                             dir.path(),
                         err),
              2)
        << err;
    EXPECT_NE(err.find("absent.txt"), std::string::npos);
    EXPECT_EQ(runProgram("--help", err), 0);
}

// A run whose files cannot be read or written is refused before its first frame: one line, status 2,
// and nothing in its data folder, nor any screenshot or dump written.
TEST(SdlShellTest, RefusedRunsSayWhyInOneLineAndWriteNothing) {
    testsupport::TempDir dir;
    const std::string d = dir.path();
    dir.write("good.txt", "0 tap 10 10\n");
    dir.write("bad-third.txt", "# taps\n0 tap 1 1\n5 tap \x1b[31m\x07 2\n9 tap 1 1\n");
    dir.write("long.txt", "0 tap 1 1\n1 tap " + std::string(100000, 'x') + " 1\n");
    dir.write("old.png", "kept");
    // An ordinary file, later used as if it were a folder, provokes "Not a directory". The folder
    // named folder.png does the reverse: it has the right ending but cannot be written as a
    // picture.
    dir.write("a-file", "");
    std::filesystem::create_directories(d + "/folder.png");
    struct Case {
        std::string args;
        std::vector<std::string> said; // each must appear in the line
    };
    // The last row has a good script and a writable dump path, and only its screenshot path is
    // bad. It checks that one bad output stops the run before the other output is created.
    const Case cases[] = {
        {"--input " + d + "/absent.txt", {"cannot read the input script", "absent.txt"}},
        {"--input " + d, {"cannot read the input script", "Is a directory"}},
        {"--input " + d + "/bad-third.txt", {"line 3", "\"5 tap \\x1b[31m\\x07 2\""}},
        {"--input " + d + "/long.txt", {"line 2", "\"1 tap xxx", "xxx\"..."}},
        {"--screenshot " + d + "/shot.jpg", {"--screenshot", ".png", "shot.jpg"}},
        {"--screenshot " + d + "/SHOT", {".png"}},
        {"--screenshot " + d + "/absent/shot.png", {"cannot write the screenshot", "No such file"}},
        {"--screenshot " + d + "/folder.png", {"cannot write the screenshot", "folder"}},
        {"--dump-scene " + d + "/a-file/scene.json", {"cannot write the scene dump", "Not a directory"}},
        // The screenshot could be written, but the script cannot be read: the old picture stays.
        {"--input " + d + "/absent.txt --screenshot " + d + "/old.png", {"absent.txt"}},
        {"--input " + d + "/good.txt --screenshot " + d + "/absent/x.png --dump-scene " + d + "/dump.json",
         {"screenshot"}},
    };
    for (const Case& c : cases) {
        std::string err;
        // The test itself never creates this folder, so if it exists after a refused run, the
        // program made it. All rows share the path, and the good run after the loop is the first
        // that may create it.
        const std::string data = d + "/data";
        int status = runProgram("--headless --frames 30 --data-dir " + data + " " + c.args, err);
        EXPECT_EQ(status, 2) << c.args << ": " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.args << ": " << err;
        EXPECT_EQ(err.rfind("aquarium: ", 0), 0u) << err;
        // The bound leaves room for the paths in the message but not for the 100000 letter line of
        // long.txt, so it fails if the quoted line is not cut.
        EXPECT_LT(err.size(), 400u) << c.args;
        for (const std::string& part : c.said)
            EXPECT_NE(err.find(part), std::string::npos) << c.args << " should say " << part << ": " << err;
        // The final newline is left out because it is itself below 0x20. The ch >= 0 test lets
        // bytes above 0x7f pass where char is signed, as those read as negative numbers.
        EXPECT_TRUE(std::none_of(err.begin(), err.end() - 1, [](char ch) { return ch >= 0 && ch < 0x20; }))
            << "no raw control bytes: " << err;
        EXPECT_FALSE(std::filesystem::exists(data)) << c.args;
        EXPECT_FALSE(std::filesystem::exists(d + "/dump.json")) << c.args;
        EXPECT_FALSE(std::filesystem::exists(d + "/shot.png")) << c.args;
        // old.png holds plain text, so even opening it for writing and leaving it empty would show
        // up here. After the good run below it must decode as a real PNG, which proves that it was
        // then replaced.
        EXPECT_EQ(engine::FileUtils::instance().getStringFromFile(d + "/old.png"), "kept") << c.args;
    }

    // The same files, good: the run goes ahead and writes what it was asked to.
    std::string err;
    ASSERT_EQ(runProgram("--headless --frames 2 --data-dir " + d + "/data --input " + d +
                             "/good.txt --screenshot " + d + "/old.png --dump-scene " + d + "/dump.json",
                         err),
              0)
        << err;
    EXPECT_TRUE(std::filesystem::exists(d + "/data/settings.sqlite3"));
    EXPECT_TRUE(std::filesystem::exists(d + "/dump.json"));
    EXPECT_TRUE(engine::decodePng(engine::FileUtils::instance().getDataFromFile(d + "/old.png")).ok);
}

// A normal start prints nothing; --verbose brings the debug lines back.
TEST(SdlShellTest, QuietUnlessVerbose) {
    testsupport::TempDir dir;
    std::string err;
    ASSERT_EQ(runProgram("--headless --frames 5 --data-dir " + dir.path(), err), 0) << err;
    // Comparing with the empty string catches anything on standard error, including a leak report,
    // since runProgram leaves leak detection on by default.
    EXPECT_EQ(err, "");
    ASSERT_EQ(runProgram("--headless --frames 5 --verbose --data-dir " + dir.path(), err), 0) << err;
    EXPECT_NE(err.find("[debug] main: "), std::string::npos) << err;
}

} // namespace
