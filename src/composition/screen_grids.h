// The grids of the composition screens (group 7, teacher 77, specialisation 51)
// as values, and each screen as text. The screens paint the same grids.
#pragma once
#include "platform/grid.h"
#include "store/rooms.h"

struct College;
class Session;

// Group composition.
Grid CompositionExtractGrid(const College& model, const Session& session);
Grid CompositionDayGrid(const College& model, const Session& session, int day);
// A room table of the composition's layout part.
Grid CompositionRoomGrid(const College& model, const Session& session, const RoomLayoutPart& part);
Grid CompactChooserGrid(const College& model, const Session& session);
Grid CompositionDivisionGrid(const College& model, const Session& session, int division);
ScreenView GroupCompositionView(const College& model, const Session& session);

// Teacher composition.
inline constexpr int kTeacherCompositionRow = 17;
Grid TeacherLinesGrid(const College& model, const Session& session);
Grid TeacherDayGrid(const College& model, const Session& session, int day);
ScreenView TeacherCompositionView(const College& model, const Session& session);

// Specialisation.
inline constexpr int kSpecialisationRow = 19;
Grid SpecialisationListGrid(const College& model, const Session& session);
Grid SpecialisationGroupsGrid(const College& model, const Session& session);
Grid SpecialisationCellsGrid(const College& model, const Session& session);
Grid SpecialisationLessonsGrid(const College& model, const Session& session);
Grid SpecialisationRoomGrid(const College& model, const Session& session, const RoomLayoutPart& part);
ScreenView SpecialisationView(const College& model, const Session& session);
