/*
 * Holds the vocabulary of analytics event names and the helpers that complete and send them. The
 * constants fall into two groups: prefixes that the Track methods extend with a play order, an
 * object name or an item type, and finished level-step names that can go to TrackCustomEvent as
 * they are. Everything is static, and there is no changing state, so calls need no set-up and no
 * particular order. A name is what identifies an event to the service, so changing a string here
 * starts a new event there.
 */
#pragma once
// Custom analytics events: a name and two integer parameters, "version" (1) and "id". The
// generic events are built from a constant and what happened (a play order, an item type, a
// puzzle's object name); the level events are one constant per step of a level. Whatever
// the analytics service does wrong stays inside it.
#include <string>

namespace game {

// There is no instance data; the class serves as a scope for the names and functions.
class AnalyticsManager {
public:
    // Sent with every event. It is an int because the parameters are integers.
    static constexpr int version = 1;

    // ---- generic events
    static inline const std::string LEVEL_START = "LevelStart";
    // Extends the text of LEVEL_START, but cannot clash with the numbered names, which put digits
    // after "LevelStart".
    static inline const std::string LEVEL_START_AR = "LevelStartAR";
    // Used as a prefix by TrackLevelRepeat, with the play order directly after it and no
    // underscore.
    static inline const std::string LEVEL_REPEAT = "LevelRepeat";
    // Serves both as a complete name and as the prefix of the numbered one.
    static inline const std::string LEVEL_COMPLETE = "LevelComplete";
    // The trailing underscore is part of this and the following prefixes, so senders append their
    // value directly: an object named "Clock" gives "PuzzleComplete_Clock".
    static inline const std::string PUZZLE_COMPLETE = "PuzzleComplete_";
    static inline const std::string PUZZLE_SKIPPED = "PuzzleSkipped_";
    static inline const std::string COLLECT_ITEM = "CollectItem_";
    // Two values follow this prefix, and TrackUseItem puts a second underscore between them.
    static inline const std::string USE_ITEM = "UseItem_";
    static inline const std::string COLLECT_GEM = "CollectGem_";
    // The sent text says "ActivatedHint", not "HintUsed"; look for that when matching received
    // events to this constant.
    static inline const std::string HINT_USED = "ActivatedHint_";

    // ---- level events: "Level", the play order, "_" and the step
    static inline const std::string REMOVE_PAINTING = "Level1_PaintingRemoved";
    static inline const std::string BOOKSHELF_DRAWER_OPEN = "Level1_BookshelfDrawerOpen";
    static inline const std::string BOOK_UNLATCHED = "Level1_BookUnlatched";
    static inline const std::string BOOK_COVER_OPEN = "Level1_BookCoverOpen";
    // The 2 marks a second cover with its own event, separate from BOOK_COVER_OPEN.
    static inline const std::string BOOK_COVER2_OPEN = "Level1_BookCover2Open";
    static inline const std::string KETTLE_COVER_REMOVED = "Level1_KettleCoverRemoved";
    static inline const std::string LEVER_BLOCKER_REMOVED = "Level1_LeverBlockerRemoved";
    static inline const std::string WINGS_ACTIVATED = "Level1_WingsActivated";
    static inline const std::string CAGE_UNLOCKED = "Level1_CageUnlocked";
    static inline const std::string CAGE_DOOR_OPEN = "Level1_CageDoorOpen";
    // Unlatching and opening the window are two events, so progress between the two steps can be
    // told apart.
    static inline const std::string BLUE_WINDOW_UNLATCHED = "Level1_BlueWindowUnlatched";
    static inline const std::string BLUE_WINDOW_OPEN = "Level1_BlueWindowOpen";
    static inline const std::string WINDING_KEY_WINDED = "Level1_WindingKeyWinded";
    // The 01 appears in the constant and not in the step's text. Levels 7 and 8 send the same
    // step, "MainDoorHandleRotated", and just the level prefix keeps the three apart.
    static inline const std::string MAIN_DOOR01_HANDLE_ROTATED = "Level1_MainDoorHandleRotated";
    static inline const std::string SCREWDRIVER_COMPARTMENT_OPEN = "Level2_ScrewdriverCompartmentOpen";
    // One event per screw, because the event carries no index that could tell the two apart.
    static inline const std::string SCREW1_REMOVED = "Level2_Screw1Removed";
    static inline const std::string SCREW2_REMOVED = "Level2_Screw2Removed";
    static inline const std::string PIANO_HANDLE_WINDED = "Level2_PianoHandleWinded";
    static inline const std::string PAPER_SHEETS_REMOVED = "Level2_PaperSheetsRemoved";
    static inline const std::string BALLERINA_DRAWER_OPEN = "Level2_BallerinaDrawerOpen";
    static inline const std::string TRANSFORMATION_HANDLE_WINDED = "Level2_TransformationHandleWinded";
    static inline const std::string FLOOR_DOOR1_OPEN = "Level3_FloorDoor1Open";
    static inline const std::string FLOOR_DOOR2_OPEN = "Level3_FloorDoor2Open";
    static inline const std::string PROPELLER_UNFOLDED = "Level3_PropellerUnfolded";
    static inline const std::string CLOCK_LEVER_PULLED = "Level3_ClockLeverPulled";
    static inline const std::string MIRROR_HINT_SEEN = "Level3_MirrorHintSeen";
    // Not to be confused with METAL_BARREL_COVER_REMOVED, which belongs to level 8.
    static inline const std::string BARREL_COVER_REMOVED = "Level4_BarrelCoverRemoved";
    static inline const std::string ROLLING_BARREL_REMOVED = "Level4_RollingBarrelRemoved";
    static inline const std::string MECHANISM_COVER_OPEN = "Level4_MechanismCoverOpen";
    static inline const std::string WINCH_MECHANISM_WINDED = "Level4_WinchMechanismWinded";
    static inline const std::string ARROWS_COMPARTMENT_OPEN = "Level4_ArrowsCompartmentOpen";
    static inline const std::string HOOK1_RELEASED = "Level4_Hook1Released";
    static inline const std::string HOOK2_RELEASED = "Level4_Hook2Released";
    static inline const std::string FISH_BIG_WHEEL_ACTIVATED = "Level4_FishBigWheelActivated";
    static inline const std::string FISH_SMALL_WHEEL_ACTIVATED = "Level4_FishSmallWheelActivated";
    static inline const std::string WOODEN_BLOCKER_REMOVED = "Level5_WoodenBlockerRemoved";
    static inline const std::string HEXAGRAM_COMPARTMENT_OPEN = "Level5_HexagramCompartmentOpen";
    static inline const std::string TRAIN_MECHANISM_LIFTED = "Level5_TrainMechanismLifted";
    static inline const std::string FURNACE_HINT_SEEN = "Level5_FurnaceHintSeen";
    static inline const std::string FURNACE_DOOR_OPEN = "Level5_FurnaceDoorOpen";
    static inline const std::string SIDE_CONTAINER1_OPEN = "Level5_SideContainer1Open";
    static inline const std::string SIDE_CONTAINER2_OPEN = "Level5_SideContainer2Open";
    static inline const std::string BRICK_OBSTACLES_REMOVED = "Level6_BrickObstaclesRemoved";
    // This door handle is pulled, so its step text differs from the "Rotated" used for levels 1, 7
    // and 8.
    static inline const std::string MAIN_DOOR06_HANDLE_PULLED = "Level6_MainDoorHandlePulled";
    static inline const std::string CONTROL_PANEL_UNLOCKED = "Level6_ControlPanelUnlocked";
    static inline const std::string CONTROL_PANEL_DOOR_LEFT_OPEN = "Level6_ControlPanelDoorLeftOpen";
    static inline const std::string CONTROL_PANEL_DOOR_RIGHT_OPEN = "Level6_ControlPanelDoorRightOpen";
    static inline const std::string GENERATOR_ACTIVATED = "Level6_GeneratorActivated";
    static inline const std::string LEFT_COIL_EXTENDED = "Level6_LeftCoilExtended";
    static inline const std::string RIGHT_COIL_EXTENDED = "Level6_RightCoilExtended";
    // The sent text says "MetalBlocker" where the constant says DOOR_BLOCKER; the same holds for
    // the right one.
    static inline const std::string DOOR_BLOCKER_LEFT_REMOVED = "Level6_MetalBlockerLeftRemoved";
    static inline const std::string DOOR_BLOCKER_RIGHT_REMOVED = "Level6_MetalBlockerRightRemoved";
    static inline const std::string GAS_BOTTLE_VALVE_OPEN = "Level7_GasBottleValveOpen";
    static inline const std::string GAS_BURNERS_STARTED = "Level7_GasBurnersStarted";
    static inline const std::string FUSE_PICKUP_DOOR_OPEN = "Level7_FusePickupDoorOpen";
    static inline const std::string ROBO_ARM_DOOR_OPEN = "Level7_RoboArmDoorOpen";
    static inline const std::string PRESS_CONTROLS_COVER_OPEN = "Level7_PressControlsCoverOpen";
    static inline const std::string PRESS_STARTED = "Level7_PressStarted";
    static inline const std::string CONFIGURED_CORRECT_PRESS_SHAPE = "Level7_ConfiguredCorrectPressShape";
    // Opening and closing have separate names, since an event has no field for the direction.
    static inline const std::string SIDE_MECHANISM_OPENED = "Level7_SideMechanismOpened";
    static inline const std::string SIDE_MECHANISM_CLOSED = "Level7_SideMechanismClosed";
    // Differs from MAIN_DOOR_HANDLE_ROTATED by the 7 alone; picking the wrong one still compiles
    // and reports the step under level 8.
    static inline const std::string MAIN_DOOR7_HANDLE_ROTATED = "Level7_MainDoorHandleRotated";
    static inline const std::string METAL_BARREL_COVER_REMOVED = "Level8_MetalBarrelCoverRemoved";
    static inline const std::string POCKET_WITH_KEY_OPEN = "Level8_PocketWithKeyOpen";
    static inline const std::string MAIN_DOOR_HANDLE_RELEASED = "Level8_MainDoorHandleReleased";
    // Without a number in its name, this is the level 8 door.
    static inline const std::string MAIN_DOOR_HANDLE_ROTATED = "Level8_MainDoorHandleRotated";
    // Lowering and lifting are reported as two names, like the side mechanism of level 7.
    static inline const std::string MELTING_TUB_LOWERED = "Level8_MeltingTubLowered";
    static inline const std::string MELTING_TUB_LIFTED = "Level8_MeltingTubLifted";
    static inline const std::string DOOR_LOCK_MELTED = "Level8_DoorLockMelted";
    static inline const std::string SIDE_COMPARTMENT_UNLOCKED = "Level8_SideCompartmentUnlocked";
    static inline const std::string METAL_PIN1_REMOVED = "Level8_MetalPin1Removed";
    static inline const std::string METAL_PIN2_REMOVED = "Level8_MetalPin2Removed";
    static inline const std::string METAL_BARS_DOOR_OPEN = "Level8_MetalBarsDoorOpen";

    // Sends one event named eventId with {"version": 1, "id": id}, in that order.
    static void TrackCustomEvent(const std::string& eventId, int id = 0);

    // ---- the generic events as their senders build them
    // "LevelStart" with the play order as id, then "LevelStart<order>" with id 0.
    static void TrackLevelStart(int playOrder);
    // Sends a single event with the play order as id; unlike TrackLevelStart, it adds no numbered
    // name.
    static void TrackLevelStartAR(int playOrder);
    // The reverse of the AR start: the play order goes into the name and the id stays 0.
    static void TrackLevelRepeat(int playOrder);
    // Sends two events, the plain name with the play order as id and then the numbered name with
    // id 0, so completions can be counted together or per level.
    static void TrackLevelComplete(int playOrder);
    // The object's name becomes part of the event name, so renaming that object in a scene also
    // renames its event.
    static void TrackPuzzleComplete(const std::string& puzzleObjectName);
    // Takes the same object name as TrackPuzzleComplete; the prefix alone separates a skipped
    // puzzle from a solved one.
    static void TrackPuzzleSkipped(const std::string& puzzleObjectName);
    // An empty type is not filtered out and would send the bare prefix "CollectItem_".
    static void TrackCollectItem(const std::string& itemType);
    // The target comes first: using "Key" on "Door" gives "UseItem_Door_Key". Both arguments are
    // strings, so swapping them compiles and yields a different event. An underscore inside either
    // value makes the name ambiguous to split again.
    static void TrackUseItem(const std::string& targetObjectName, const std::string& itemType);
    // gemId is "gemBlue" or "gemRed".
    static void TrackCollectGem(const std::string& gemId, int levelId);
    // The hint kind's name, the hinted component's object name (empty when none) and the item
    // type the hint needs (empty when none).
    static void TrackHintUsed(const std::string& hintKind, const std::string& componentObjectName,
                              const std::string& itemType);
};

}  // namespace game
