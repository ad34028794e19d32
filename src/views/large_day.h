// The large day view: one day of a teacher, a room or a group drawn as an
// 800 x 632 picture for reading at a distance.
#pragma once
#include <string>

#include "platform/canvas.h"
#include "platform/grid.h"
#include "views/week_cells.h"

struct College;
class Session;

inline constexpr int kLargeDayWidth = 800;
inline constexpr int kLargeDayHeight = 632;
inline constexpr int kLargeDayBand = 45;  // pixels per lesson

// Draws the current subject's day (teacher session.sel.department/teacher, room
// session.sel.room or group session.sel.group). A teacher's specialisation lesson
// makes its specialisation current, as on the week.
void DrawLargeDay(const College& model, const Session& session, WeekView view, int day, Canvas& canvas);

// The large day view as text: its title and the texts of its picture.
ScreenView LargeDayView(const College& model, const Session& session, WeekView view);

// "101 группа - Понедельник", surname + " " + name and patronymic + " - " + day,
// "Аудитория 12 - Понедельник".
std::string LargeDayTitle(const College& model, const Session& session, WeekView view, int day);
