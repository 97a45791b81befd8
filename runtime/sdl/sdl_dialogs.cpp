/*
 * Builds modal dialogs and short notices as lists of draw operations laid over a frame already
 * drawn. A dialog runs a nested loop that blocks its caller: it drains the waiting events, then
 * redraws the frozen frame and the panel, until an event gives the answer. One layout function
 * serves both drawing and hit testing, so the buttons seen are the areas that respond. A notice
 * only stores its text and end time; a separate call paints it, and has to come between the
 * renderer's draw and show.
 */
#include "runtime/sdl/sdl_dialogs.h"

#include <sstream>

#include "runtime/display/screen_fit.h"

namespace tr::sdl {

namespace {

constexpr int kPanelWidth = 440;
constexpr int kPanelHeight = 170;
constexpr int kButtonWidth = 110;
constexpr int kButtonHeight = 36;
constexpr size_t kLineChars = 46;  // fits the panel in the dialog font
constexpr const char* kTextFont = "fnt_topUI";
constexpr const char* kButtonFont = "fnt_topUI";
// A notice: a second and a half in a slim panel under the top row, clear of the dialogs' place.
constexpr Uint32 kNoticeMs = 1500;
constexpr double kNoticeTop = 56, kNoticeHeight = 30, kNoticeCharWidth = 10;

// Breaks text greedily at whitespace, so line breaks and repeated spaces in the text collapse to
// single spaces. A word longer than the limit keeps a line of its own, unbroken, and empty text
// gives no lines.
std::vector<std::string> wrap(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        // The 1 is the joining space: a line of 40 characters still takes a word of 5 (46 in all),
        // but a word of 6 starts a new line.
        if (!line.empty() && line.size() + 1 + word.size() > kLineChars) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// A filled box as the rect op takes it: corners of the pixels, both ends included.
void fill(Draw& d, const Box& b, Color c, double alpha) {
    d.setColor(c);
    d.setAlpha(alpha);
    d.rect(b.left, b.top, b.right - 1, b.bottom - 1);
}

Box inset(const Box& b, double d) {
    return {b.left + d, b.top + d, b.right - d, b.bottom - d};
}

}  // namespace

// On the 800x480 screen the panel spans 180 to 620 across and 155 to 325 down, with the button
// tops at 269. A question puts yes at 270 to 380 and no at 420 to 530; a message centres its one
// button at 345 to 455.
DialogLayout dialogLayout(bool question) {
    DialogLayout l;
    const double left = (kScreenWidth - kPanelWidth) / 2.0,
                 top = (kScreenHeight - kPanelHeight) / 2.0;
    l.panel = {left, top, left + kPanelWidth, top + kPanelHeight};
    const double by = l.panel.bottom - 20 - kButtonHeight;
    const double cx = kScreenWidth / 2.0;
    if (question) {
        l.yes = {cx - 20 - kButtonWidth, by, cx - 20, by + kButtonHeight};
        l.no = {cx + 20, by, cx + 20 + kButtonWidth, by + kButtonHeight};
    } else {
        l.yes = {cx - kButtonWidth / 2.0, by, cx + kButtonWidth / 2.0, by + kButtonHeight};
    }
    return l;
}

// A new notice replaces the one on show and starts the time afresh.
void SdlDialogs::notice(const std::string& text) {
    notice_ = text;
    noticeUntil_ = SDL_GetTicks() + kNoticeMs;
}

void SdlDialogs::drawNotice() {
    if (notice_.empty()) return;
    // The macro compares by signed difference, so the end time still works when SDL's millisecond
    // counter wraps to zero.
    if (SDL_TICKS_PASSED(SDL_GetTicks(), noticeUntil_)) {
        notice_.clear();
        return;
    }
    DrawList ops;
    DrawState state;  // its own: the game's shared state is not touched
    Draw d(ops, state);
    // Half the panel's width, with 16 pixels of padding at each end: 10 characters give (100 + 32)
    // / 2 = 66, so the panel runs from 334 to 466.
    const double half = (static_cast<double>(notice_.size()) * kNoticeCharWidth + 32) / 2;
    const Box panel{kScreenWidth / 2.0 - half, kNoticeTop, kScreenWidth / 2.0 + half,
                    kNoticeTop + kNoticeHeight};
    fill(d, panel, Color{0xd8d8d8}, 1);
    fill(d, inset(panel, 2), Color{0x1c2430}, 1);
    d.setHalign(HAlign::Center);
    d.setFont(kTextFont);
    d.setColor(colors::white);
    d.setAlpha(1);
    d.text(kScreenWidth / 2.0, kNoticeTop + 5, notice_);
    renderer_.drawOps(ops);
}

// The hovered value uses the numbering of the hit test in run(): 0 for neither button, 1 for yes
// or OK, 2 for no.
DrawList SdlDialogs::panel(const std::string& text, bool question, int hovered) const {
    const DialogLayout l = dialogLayout(question);
    DrawList ops;
    // A drawing state of its own: the game's shared state is left as the frozen frame left it.
    DrawState state;
    Draw d(ops, state);
    fill(d, {0, 0, kScreenWidth, kScreenHeight}, colors::black, 0.45);
    fill(d, l.panel, Color{0xd8d8d8}, 1);
    fill(d, inset(l.panel, 3), Color{0x1c2430}, 1);
    auto lines = wrap(text);
    // Fewer than three lines are centred in the room for three, half a 24-pixel line step less a
    // little for each one absent: one line starts at 199, two at 188, three at 177. The size test
    // also keeps the unsigned subtraction from wrapping.
    double y = l.panel.top + 22 + (lines.size() < 3 ? (3 - lines.size()) * 11.0 : 0);
    d.setHalign(HAlign::Center);
    d.setFont(kTextFont);
    d.setColor(colors::white);
    d.setAlpha(1);
    for (const auto& line : lines) {
        d.text(kScreenWidth / 2.0, y, line);
        y += 24;
    }
    auto button = [&](const Box& b, const char* label, bool hot) {
        fill(d, b, hot ? colors::yellow : colors::white, 1);
        fill(d, inset(b, 2), hot ? Color{0x3a4a60} : Color{0x2a3444}, 1);
        d.setFont(kButtonFont);
        d.setColor(hot ? colors::yellow : colors::white);
        d.text(b.centerX(), b.top + 8, label);
    };
    button(l.yes, question ? "Yes" : "OK", hovered == 1);
    if (question) button(l.no, "No", hovered == 2);
    return ops;
}

bool SdlDialogs::run(const std::string& text, bool question) {
    // Once the window was closed, later dialogs return false at once, uncounted, so the caller can
    // unwind and quit.
    if (closed_) return false;
    ++shown_;
    const DialogLayout l = dialogLayout(question);
    int armed = 0;  // the button a press started on: only a release on the same one answers
    // Outside both buttons, so nothing is highlighted until the pointer first reports a position.
    double px = -1000, py = -1000;
    auto under = [&](double x, double y) {
        if (l.yes.contains(x, y)) return 1;
        // A message leaves the no box unset, so it is tested only for a question.
        if (question && l.no.contains(x, y)) return 2;
        return 0;
    };
    static const DrawList empty;
    for (;;) {
        SDL_Event e;
        // Waiting at most 16 ms keeps the sound and picture going without input, and idles the
        // processor between frames.
        if (SDL_WaitEventTimeout(&e, 16)) {
            do {
                if (e.type == SDL_QUIT) {
                    closed_ = true;
                    return false;
                }
                // In this do-while, continue goes on to the SDL_PollEvent condition, so the next
                // event is fetched and the handled key never reaches the answers below.
                if (window_.handleFullscreenKey(e)) continue;
                const PointerSpace s = window_.pointerSpace();
                double wx = -1, wy = -1;
                bool down = false, up = false;
                // SDL can also report a touch as a mouse event; those copies are skipped because
                // the finger branch handles the touch itself.
                if ((e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP ||
                     e.type == SDL_MOUSEMOTION) &&
                    e.button.which != SDL_TOUCH_MOUSEID) {
                    wx = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
                    wy = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
                    down = e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT;
                    up = e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT;
                } else if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP ||
                           e.type == SDL_FINGERMOTION) {
                    // Finger positions come as fractions of the window, so they are scaled to the
                    // window units the mouse uses.
                    wx = e.tfinger.x * s.windowWidth;
                    wy = e.tfinger.y * s.windowHeight;
                    down = e.type == SDL_FINGERDOWN;
                    up = e.type == SDL_FINGERUP;
                }
                if (wx >= 0) {
                    windowToLogical(wx, wy, s.windowWidth, s.windowHeight, s.outputWidth,
                                    s.outputHeight, px, py);
                    if (down) armed = under(px, py);
                    if (up) {
                        if (armed != 0 && armed == under(px, py)) return armed == 1;
                        // A release elsewhere cancels the press, so the next answer needs a new
                        // press on a button.
                        armed = 0;
                    }
                }
                // A gamepad answers as Enter and Escape do: A or Start yes, B no.
                if (e.type == SDL_CONTROLLERBUTTONDOWN) {
                    if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A ||
                        e.cbutton.button == SDL_CONTROLLER_BUTTON_START)
                        return true;
                    if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B) return false;
                }
                // Ignoring repeats keeps a key held down since before the dialog from answering
                // it.
                if (e.type == SDL_KEYDOWN && !e.key.repeat) {
                    switch (e.key.keysym.sym) {
                        case SDLK_RETURN:
                        case SDLK_KP_ENTER:
                        case SDLK_y:
                            return true;
                        case SDLK_ESCAPE:
                        case SDLK_BACKSPACE:
                        case SDLK_AC_BACK:
                        case SDLK_n:
                            return false;
                        default:
                            break;
                    }
                }
            } while (SDL_PollEvent(&e));
        }
        // The game's own loop is blocked here, so finished sounds have to be taken in from this
        // one.
        audio_.pump();
        renderer_.draw(frozen_ ? frozen_() : empty);
        renderer_.drawOps(panel(text, question, under(px, py)));
        renderer_.show();
    }
}

}  // namespace tr::sdl
