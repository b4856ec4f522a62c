#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <map>
#include <memory>
#include <string>

namespace radix {
struct TWorking;
}

class QComboBox;
class QGroupBox;
class QLabel;
class QTableView;
class QVBoxLayout;
class TShortenedLabel;
class TStepsModel;

// A conversion the working window can show: the number text as it was read,
// with the separator it was read with, and the bases it was converted to.
struct TConversionRecord
{
    QString NumberText;
    std::string DecimalSeparator;
    QList<int> Bases;
};

// The working window: how the last conversion's digits come about, one base
// at a time. It does not block the converter and follows its conversions. A
// dialog, so screen readers announce it as one, with its title; Esc closes it.
class TForm3 : public QDialog
{
    Q_OBJECT

public:
    // A window of its own, not kept above the converter, so either can be in front.
    TForm3();
    ~TForm3() override;

    // Fits the window to the screen and moves it next to another one, where
    // the screen has room for it.
    void PlaceBeside(const QWidget* window);

    // Shows the working of a conversion in one of its bases and brings the window up.
    void Open(const TConversionRecord& conversion, int base);
    // Takes a new conversion, keeping the base shown when the new one has it.
    void Follow(const TConversionRecord& conversion);

    int ShownBase() const;
    // The whole working in the base shown, as plain text.
    QString WorkingText() const;

public slots:
    void CopyWorking();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void ShowSelectedBase();

private:
    void SetConversion(const TConversionRecord& conversion, int base);
    const radix::TWorking* WorkingFor(int base);

    TConversionRecord Conversion;
    std::map<int, std::unique_ptr<radix::TWorking>> Workings; // made when a base is first shown
    const radix::TWorking* Shown = nullptr;

    QVBoxLayout* layout;
    TShortenedLabel* NumberLabel;
    TShortenedLabel* StoredLabel;
    QLabel* SignLabel;
    QComboBox* BaseBox;
    QGroupBox* DivisionsBox;
    QTableView* DivisionsView;
    TStepsModel* DivisionsModel;
    TShortenedLabel* WholeDigitsLabel;
    QGroupBox* MultiplicationsBox;
    QTableView* MultiplicationsView;
    TStepsModel* MultiplicationsModel;
    QLabel* FractionEndLabel;
    TShortenedLabel* ResultLabel;
    TShortenedLabel* CheckLabel;
    TShortenedLabel* ShortfallLabel;
};
