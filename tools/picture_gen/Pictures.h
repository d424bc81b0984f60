#pragma once

#include "Canvas.h"

// One drawing per dialog picture. Each paints its icon over the dark tile that
// the catalogue has already laid down.
namespace picture_gen::pictures {

// Items (inventory and pickup dialog)
void Wrench(Canvas& canvas);
void Fuse(Canvas& canvas);
void LockerKey(Canvas& canvas);
void ValveHandle(Canvas& canvas);

// Number locks and locked objects
void Footlocker(Canvas& canvas);
void SupplyCabinet(Canvas& canvas);
void Console(Canvas& canvas);
void ExitDoor(Canvas& canvas);
void FanGrille(Canvas& canvas);
void FuseBox(Canvas& canvas);
void CoolantValve(Canvas& canvas);
void KeeperLocker(Canvas& canvas);

// Information objects
void FloorPlan(Canvas& canvas);
void DutyBoard(Canvas& canvas);
void FanPlate(Canvas& canvas);
void AlarmClock(Canvas& canvas);
void Generator(Canvas& canvas);
void CameraWall(Canvas& canvas);
void TubeHall(Canvas& canvas);
void KeyBoard(Canvas& canvas);
void PhotoFrame(Canvas& canvas);
void ExitPanel(Canvas& canvas);

}  // namespace picture_gen::pictures
