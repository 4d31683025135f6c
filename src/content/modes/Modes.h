#pragma once

// Each mode has a folder here, with its scene, its theme and the kinds of piece that only it can play.
namespace content {

/// The spider course among floating islands.
void BuildSpiderScene();
/// The frog course, up over a pond to a castle.
void BuildFrogScene();
/// The goose course, up over a farmyard to the top of its windmill.
void BuildGooseScene();
/// The climb up the inside of an open round tower.
void BuildTowerScene();
/// The course for two bodies, up a river in an autumn forest.
void BuildDeerScene();
/// The monkey course through a dark temple.
void BuildMonkeyScene();
/// The reef, with the bots' haunts and the item points.
void BuildFishScene();
/// A fenced glade in which to try the two rigid bodies. Home does not list it.
void BuildDeerSimulatorScene();

void RegisterFrogPieces();
void RegisterGoosePieces();
void RegisterDeerPieces();
void RegisterMonkeyPieces();

}  // namespace content
