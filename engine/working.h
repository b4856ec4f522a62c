#pragma once

// The working behind a result, as a learner writes it down: the divisions of
// the whole part, the multiplications of the fraction and the check, with
// every value exact.

#include "bignum.h"
#include "positional.h"

#include <string>
#include <string_view>
#include <vector>

namespace radix {

// One division of the whole part: Dividend = base * Quotient + Remainder.
struct TDivision
{
    TNatural Dividend;
    TNatural Quotient;
    int Remainder = 0; // the digit's value
};

// One multiplication of the fraction, each value a numerator over
// 2^FractionScale: Fraction * base = Product, whose whole part is Digit, and
// Left = Product - Digit is the fraction that goes on.
struct TMultiplication
{
    TNatural Fraction;
    TNatural Product;
    int Digit = 0;
    TNatural Left;
};

// The steps of one conversion, recorded by the digit loops themselves.
struct TDigitSteps
{
    std::vector<TDivision> Divisions;
    std::vector<TMultiplication> Multiplications;
    int FractionScale = 0;
    bool FractionCut = false; // something was left after the tenth digit
};

// An exact non-negative number: Whole + Numerator / (2^TwoPower * Base^BasePower),
// with the fraction below 1.
struct TExactValue
{
    TNatural Whole;
    TNatural Numerator;
    int TwoPower = 0;
    int Base = 2;
    int BasePower = 0;
};

// The value in plain decimal when its expansion ends ("10.5", "0.000976",
// never an exponent), else the whole part and the reduced fraction
// ("10 + 29524/59049", "1/118098").
std::string ExactText(const TExactValue& value);

// The magnitude of an integral double, and of a fraction as a numerator over
// 2^Scale.
struct TDyadic
{
    TNatural Numerator;
    int Scale = 0;
};
TNatural WholeMagnitude(double whole);
TDyadic FractionMagnitude(double fraction);

// A value of the fraction loop (below 2^32) in exact decimal.
std::string FractionValueText(const TNatural& numerator, int scale);

// How a number converts to one base.
struct TWorking
{
    std::string NumberText; // as typed
    int Base = 2;
    bool Negative = false;      // worked on the magnitude; the sign goes back on the result
    std::string StoredText;     // the stored double in exact decimal, sign included
    bool StoredExactly = false; // the typed value is the stored one
    TNatural WholeMagnitude;
    TDigitSteps Steps;
    std::string WholeDigits;
    std::string FractionDigits;
    std::string Result;     // as the converter shows it
    TExactValue CheckValue; // the exact value of the digits shown
    TExactValue Shortfall;  // how far CheckValue lies below the stored magnitude
};

// The working for a number text, read as the converter reads it, in a base
// from 2 to 16. Throws TConversionError as LoadNumber does.
TWorking WorkOut(std::string_view numberText, std::string_view decimalSeparator, int base);

// The positional expansion of the digits shown, digit times base to the
// power of its position, the digit written in decimal: "1·2³ + 0·2² + 1·2¹ +
// 0·2⁰ + 1·2⁻¹", "15·16¹ + 15·16⁰"; "0" for none.
std::string ExpansionText(const TWorking& working);

// Whether the fraction loop cuts a fraction after the tenth digit in a base,
// leaving something over; a fraction that ends within ten digits is not cut.
bool FractionIsCut(double fraction, int base);

// One row of a table as text: dividend, quotient, remainder, digit; and
// fraction, product, digit, fraction left.
struct TDivisionTexts
{
    std::string Dividend, Quotient, Remainder, Digit;
};
struct TMultiplicationTexts
{
    std::string Fraction, Product, Digit, Left;
};
TDivisionTexts DivisionTexts(const TWorking& working, std::size_t row);
TMultiplicationTexts MultiplicationTexts(const TWorking& working, std::size_t row);

// Short lines of the working, shared by its window and its text.
std::string StoredLine(const TWorking& working);
std::string SignLine(const TWorking& working); // empty for a number not below zero
std::string WholeDigitsLine(const TWorking& working);
std::string FractionEndLine(const TWorking& working);
std::string ResultLine(const TWorking& working);
std::string CheckLine(const TWorking& working);
std::string ShortfallLine(const TWorking& working);

// The whole working as plain UTF-8 text, ready to paste.
std::string WorkingText(const TWorking& working);

} // namespace radix
