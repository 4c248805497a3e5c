// TRELK.INI as it is delivered.
#pragma once

namespace resources {

// The raw string is the file's exact text, so indenting its lines would put blanks into the file.
// The time factors are stored separately and must agree when one is changed: 365.25 days of 86400
// seconds make 31557600 seconds a year, and a twelfth of that is the month's 2629800. In a model's
// line, the nine flags after the code form three groups, so NHPP (TBE) produces two estimates and
// no bounds.
inline constexpr const char* default_profile =
    R"(; Each model's code, then whether it produces the lower bounds, the estimates and the upper bounds
; of its three parameters. TRELK adds the combinations that you define.
[models]
Geometric=000,1,1,1,1,1,1,1,1,1
Jelinski-Moranda=000,0,0,0,1,1,1,0,0,0
Littlewood-Verrall=000,0,0,0,1,1,1,0,0,0
Musa Basic=000,1,1,0,1,1,1,1,1,0
Musa-Okumoto=000,0,0,0,1,1,1,0,0,0
NHPP (TBE)=000,0,0,0,1,1,0,0,0,0
Brooks/Motley Bin=010,0,0,0,1,1,1,0,0,0
Brooks/Motley Pois=010,0,0,0,1,1,1,0,0,0
Generalized Poisson=010,1,1,0,1,1,1,1,1,0
NHPP (intervals)=010,1,1,0,1,1,0,1,1,0
Schneidewind=010,0,0,0,1,1,1,0,0,0
Yamada S-Shaped=010,1,1,0,1,1,0,1,1,0

; Calendar time: a year has 365.25 days and twelve equal months. Change these to count working time.
[TimeUnitConversions]
MinutesToSeconds=60
HoursToSeconds=3600
DaysToSeconds=86400
WeeksToSeconds=604800
MonthsToSeconds=2629800
YearsToSeconds=31557600
HoursToMinutes=60
DaysToMinutes=1440
WeeksToMinutes=10080
MonthsToMinutes=43830
YearsToMinutes=525960
DaysToHours=24
WeeksToHours=168
MonthsToHours=730.5
YearsToHours=8766
WeeksToDays=7
MonthsToDays=30.4375
YearsToDays=365.25
MonthsToWeeks=4.348214286
YearsToWeeks=52.17857143
YearsToMonths=12

; The size at which a plot drawn from a file is printed.
[PlotScaleFactor]
ScaleFactor=0.5
)";

} // namespace resources
