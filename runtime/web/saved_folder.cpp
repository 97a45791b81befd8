#include "runtime/web/saved_folder.h"

#include <emscripten.h>

#include <cstdio>

namespace tr::web {

namespace {

// 1 when the folder is mounted on browser storage and its kept files are loaded.
EM_ASYNC_JS(int, mountSavedFolder, (const char* pathText), {
    var path = UTF8ToString(pathText);
    try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        return 0;
    }
    return await new Promise(function(resolve) {
        FS.syncfs(
            true, function(error) { resolve(error ? 0 : 1); });
    });
});

// One copy-out at a time; a change during one starts another when it ends.
EM_JS(void, startCopyOut, (), {
    var s = Module.savedFolder || (Module.savedFolder = {busy : false, again : false, idle : []});
    function run() {
        s.busy = true;
        FS.syncfs(
            false, function(error) {
                if (error) console.warn('turret-road: cannot keep the saved files: ' + error);
                if (s.again) {
                    s.again = false;
                    run();
                    return;
                }
                s.busy = false;
                var idle = s.idle;
                s.idle = [];
                idle.forEach(function(resolve) { resolve(); });
            });
    }
    if (s.busy)
        s.again = true;
    else
        run();
});

// Returns once no copy-out is running or waiting.
EM_ASYNC_JS(void, awaitCopiedOut, (), {
    var s = Module.savedFolder;
    if (s && s.busy) await new Promise(function(resolve) { s.idle.push(resolve); });
});

}  // namespace

SavedFolder::SavedFolder(std::string path) : path_(std::move(path)) {
    persistent_ = mountSavedFolder(path_.c_str()) == 1;
    if (!persistent_)
        std::fprintf(stderr,
                     "turret-road: the browser keeps no files for this page; the profile and "
                     "saves last until it is closed\n");
}

void SavedFolder::flush() {
    if (!dirty_ || !persistent_) return;
    dirty_ = false;
    startCopyOut();
}

void SavedFolder::flushAndWait() {
    if (!persistent_) return;
    dirty_ = false;
    startCopyOut();
    awaitCopiedOut();
}

}  // namespace tr::web
