#pragma once
// A gamepad's left stick and d-pad as pointer motion on the 800x480 screen. A light push of
// the stick, or the first moment of a d-pad press, creeps a few pixels at a time so a turret
// can be set down exactly; a full push held crosses the screen in about a second.
namespace tr::sdl {

struct PadMotion {
    double x = 0, y = 0;  // logical pixels
    bool moved() const { return x != 0 || y != 0; }
};

class PadPointer {
  public:
    // Stick deflection below this share of full travel is rest (worn sticks never centre).
    static constexpr double kDeadZone = 0.2;
    // Logical pixels per second: the slowest move, and the fastest once held.
    static constexpr double kCreepSpeed = 45;
    static constexpr double kTopSpeed = 1150;
    // How long a held push takes to reach its full speed.
    static constexpr double kRampSeconds = 0.4;

    // The move for `seconds` of play with the stick at (stickX, stickY), each -1 to 1, and the
    // d-pad's directions (-1, 0 or 1; the d-pad wins over the stick).
    PadMotion move(double stickX, double stickY, int padX, int padY, double seconds);

  private:
    double heldSeconds_ = 0;
};

}  // namespace tr::sdl
