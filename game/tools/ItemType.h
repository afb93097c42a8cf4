/*
 * Gives each placeholder kind a fixed number.
 */
#pragma once
// Kinds of placeholder a level designer marks for replacement.

namespace zd {

// The values are written out, so moving a line does not renumber a kind. LevelChangerAutomation's
// table matches object names as strings and does not use these numbers.
enum class ItemType : int {
    TrainblueHead = 0,
    TrainBlue = 1,
    RampTrain = 2,
    TrainRedHead = 3,
    TrainRed = 4,
    Barrier_1 = 5,
    Obstacle_01 = 6,
    Obstacle_03 = 7,
    Barrier_2 = 8,
    Barrier_2_Light = 9,
    ChestBox = 10,
    ScoreDouble = 11,
    Trampoline = 12,
    Light = 13,
    Second_Path = 14,
    HoverBike = 15,
    Key = 16,
    JetPack = 17,
    SneakerFull = 18,
    Obstacle_02 = 19,
    Magnet = 20,
    ItemBaloone = 21,
    HoverBoard = 22,
    Ramp = 23,
    Bus_01 = 24,
    Bus_02 = 25,
    StatueJumper = 26,
};

}  // namespace zd
