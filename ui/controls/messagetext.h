#pragma once

#include <QString>

// The message with "." appended when its last character sorts after ".".
QString WithFinalPoint(const QString& message);
