#pragma once
// What the game's loop asks of the web page around it (web/shell.js answers). Each call is a
// no-op where the page did not set the matching hook.
namespace tr::web {

// Hands control back to the browser until it draws the next frame; the loop resumes in the
// browser's animation callback, so the game runs at the display's refresh and pauses with a
// hidden tab. While the page holds the game (a phone held upright), it waits on; true when it
// was held, so the game starts its clock afresh instead of catching up.
bool waitForNextFrame();
// The first frame is on the canvas: the page drops its loading note and notes the time.
void firstFrameShown();
// The game has quit: the page shows what it can instead of a closed window.
void gameEnded();
// True once the player has tapped, clicked or pressed a key on the page, so sound may start.
bool soundAllowed();

}  // namespace tr::web
