#pragma once
// The serial command link: command frames, the command strategy and the serial port.

#include "Spindra/ByteConversion.h"
#include "Spindra/Command.h"
#include "Spindra/SerialPort.h"
