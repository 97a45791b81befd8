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

EM_JS(int, pageAllowsSound, (), { return Module['soundAllowed'] ? 1 : 0; });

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

bool soundAllowed() {
    return pageAllowsSound() != 0;
}

}  // namespace tr::web
