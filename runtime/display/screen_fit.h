#pragma once
// How the 800x480 logical screen sits in the window: scaled as large as fits, centred, with
// bars on the two sides that are left over. Pure arithmetic, so it is tested without a window.
namespace tr {

// The logical screen's place in the renderer's output, in output pixels.
struct ScreenFit {
    double scale = 1;  // output pixels per logical pixel
    double offsetX = 0;
    double offsetY = 0;
};

// Fits the logical screen into an output of this many pixels (letterboxed, aspect kept).
ScreenFit fitScreen(int outputWidth, int outputHeight);

// A pointer position in window coordinates (what mouse events report) mapped to logical
// coordinates. The window and the output differ on high-density displays, where one window
// unit covers several output pixels. Points over the bars map outside 0..800 x 0..480.
void windowToLogical(double windowX, double windowY, int windowWidth, int windowHeight,
                     int outputWidth, int outputHeight, double& logicalX, double& logicalY);

// The default window size: the largest scale of the logical screen (whole or half steps) that
// fits within `fraction` of the usable desktop, never below 1.
void defaultWindowSize(int desktopWidth, int desktopHeight, double fraction, int& width,
                       int& height);

}  // namespace tr
