#include "runtime/display/screen_fit.h"

#include <algorithm>
#include <cmath>

#include "runtime/types.h"

namespace tr {

ScreenFit fitScreen(int outputWidth, int outputHeight) {
    ScreenFit f;
    if (outputWidth <= 0 || outputHeight <= 0) return f;
    f.scale = std::min(static_cast<double>(outputWidth) / kScreenWidth,
                       static_cast<double>(outputHeight) / kScreenHeight);
    f.offsetX = (outputWidth - kScreenWidth * f.scale) / 2;
    f.offsetY = (outputHeight - kScreenHeight * f.scale) / 2;
    return f;
}

void windowToLogical(double windowX, double windowY, int windowWidth, int windowHeight,
                     int outputWidth, int outputHeight, double& logicalX, double& logicalY) {
    // Window units to output pixels first: on a high-density display the ratio is above 1.
    double densityX = windowWidth > 0 ? static_cast<double>(outputWidth) / windowWidth : 1;
    double densityY = windowHeight > 0 ? static_cast<double>(outputHeight) / windowHeight : 1;
    ScreenFit f = fitScreen(outputWidth, outputHeight);
    logicalX = (windowX * densityX - f.offsetX) / f.scale;
    logicalY = (windowY * densityY - f.offsetY) / f.scale;
}

void defaultWindowSize(int desktopWidth, int desktopHeight, double fraction, int& width,
                       int& height) {
    double fit =
        std::min(desktopWidth * fraction / kScreenWidth, desktopHeight * fraction / kScreenHeight);
    // Half steps keep the art on a simple pixel ratio; below 1 the window would crop nothing
    // but would be too small to play, so 1 is the floor.
    double scale = std::max(1.0, std::floor(fit * 2) / 2);
    width = static_cast<int>(kScreenWidth * scale);
    height = static_cast<int>(kScreenHeight * scale);
}

}  // namespace tr
