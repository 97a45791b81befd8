#include "runtime/web/page.h"

#include <emscripten.h>

namespace tr::web {

namespace {

// Asyncify unwinds the call stack while the promise waits, and rewinds it in the callback.
// Frame after frame while the page's `holdGame` says so; 1 when it did.
EM_ASYNC_JS(int, awaitAnimationFrame, (), {
    var held = 0;
    for (;;) {
        await new Promise(function(resolve) { requestAnimationFrame(resolve); });
        var hold = Module['holdGame'];
        if (!(typeof hold == 'function' && hold())) return held;
        held = 1;
    }
});

EM_JS(void, callPageHook, (const char* name), {
    var hook = Module[UTF8ToString(name)];
    if (typeof hook == 'function') hook();
});

}  // namespace

bool waitForNextFrame() {
    return awaitAnimationFrame() != 0;
}

void firstFrameShown() {
    callPageHook("onFirstFrame");
}

void gameEnded() {
    callPageHook("onGameEnded");
}

}  // namespace tr::web
