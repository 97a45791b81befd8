#include "runtime/web/page.h"

#include <emscripten.h>

namespace tr::web {

namespace {

// Asyncify unwinds the call stack while the promise waits, and rewinds it in the callback.
EM_ASYNC_JS(void, awaitAnimationFrame, (),
            { await new Promise(function(resolve) { requestAnimationFrame(resolve); }); });

EM_JS(void, callPageHook, (const char* name), {
    var hook = Module[UTF8ToString(name)];
    if (typeof hook == 'function') hook();
});

}  // namespace

void waitForNextFrame() {
    awaitAnimationFrame();
}

void firstFrameShown() {
    callPageHook("onFirstFrame");
}

void gameEnded() {
    callPageHook("onGameEnded");
}

}  // namespace tr::web
