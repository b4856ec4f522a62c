#pragma once

#include "exercises/plan.h"

#include <QString>

// A plan file read as the command line and the class set window read it:
// Qt Core only.

// Reads the plan of a file into plan; returns the error's text naming the
// file (not read, too large for a plan, or a line ReadPlanFile refuses),
// empty when the plan was read.
QString ReadPlanFromFile(const QString& fileName, radix::TPlan& plan);
