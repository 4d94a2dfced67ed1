#pragma once
// Scripted input: one event per line, "FRAME down|move|up X Y" or "FRAME tap X Y", X and Y in design
// points (origin bottom left, y up), or typing: "FRAME text STRING" (the rest of the line after the one
// space following "text") and "FRAME backspace", for the text field holding the keyboard. FRAME counts
// frames from 0: an event of frame F is delivered after F frames have run, before frame F runs. A tap
// is a down and an up at the same point delivered together (no frame between), as the test harness
// taps. Blank lines and lines starting with "#" are skipped; a malformed line is reported (with its
// number and the line quoted by engine::quoteForLog) and skipped. Events keep file order within a
// frame. All touches use touch id 0.

#include <cstdint>
#include <string>
#include <vector>

namespace app {

enum class InputKind { Down, Move, Up, Tap, Text, Backspace };

struct InputEvent {
    uint64_t frame = 0;
    InputKind kind = InputKind::Down;
    float x = 0, y = 0;
    std::string text; // typed by a Text event
    int line = 0;
};

struct InputScript {
    std::vector<InputEvent> events;  // sorted by frame
    std::vector<std::string> errors; // "line N: why"
};

InputScript parseInputScript(const std::string& text);

// Delivers the events of one frame in order to the director's dispatcher (touches) and the keyboard
// (typing). A move or up with no touch down, a down while one is down, or typing with no text field
// holding the keyboard, is skipped with one log line.
class InputPlayer {
  public:
    explicit InputPlayer(std::vector<InputEvent> events) : events_(std::move(events)) {}
    // Delivers every event of frame `frame` (and any earlier one not yet delivered).
    void deliver(uint64_t frame);
    size_t remaining() const { return events_.size() - next_; }

  private:
    std::vector<InputEvent> events_;
    size_t next_ = 0;
    bool down_ = false;
};

} // namespace app
