#pragma once

#include "Overzicht.h"

#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QMainWindow>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>

class OverzichtTabel;
class QButtonGroup;
class QLabel;
class QTabWidget;
class VoortgangGrafiek;

// Where the teacher picks a file to open or to save to. The window uses Qt's
// file dialogs; tests give their own answers.
class BestandVragen {
public:
    virtual ~BestandVragen() = default;
    virtual QString Openen(QWidget* ouder, const QString& titel, const QString& map,
                           const QString& soorten) = 0;
    virtual QString Bewaren(QWidget* ouder, const QString& titel, const QString& voorstel,
                            const QString& soorten) = 0;
};
class QtBestandVragen final : public BestandVragen {
public:
    QString Openen(QWidget* ouder, const QString& titel, const QString& map,
                   const QString& soorten) override;
    QString Bewaren(QWidget* ouder, const QString& titel, const QString& voorstel,
                    const QString& soorten) override;
};

// A reading of the log as the window receives it from its worker thread.
struct KlasLezing {
    LogToestand Toestand = LogToestand::Ontbreekt;
    QString Waarom;
    bool Afgekapt = false;
    Klas Gegevens;
};

// The teacher's window over the results log: the children, the chosen child's
// progress and mistakes, and the class's most missed words, all for one
// period. The log is read on a worker thread and read again when it changes.
// The window is a set of pages; "Klas" is the first, others are added with
// VoegPaginaToe.
class frmOverzicht final : public QMainWindow {
    Q_OBJECT
public:
    using Vandaag = std::function<QDate()>;
    explicit frmOverzicht(Vandaag vandaag = &QDate::currentDate,
                          std::shared_ptr<BestandVragen> vragen = nullptr,
                          QWidget* ouder = nullptr);
    ~frmOverzicht() override;

    // Reads the log at `pad` beside the window's event loop and shows it; Geladen follows.
    void Open(const QString& pad);
    void ZetPeriode(PeriodeKeuze keuze);
    // Adds a page after the others; the window owns it from then on.
    void VoegPaginaToe(QWidget* pagina, const QString& titel);
    // The log shown, for pages that work from it too.
    const Klas& Gegevens() const;

signals:
    void Geladen();

private:
    QWidget* bouwKlasPagina();
    void bouwMenu();
    QWidget* bouwKinderen();
    QWidget* bouwKind();
    void leesOpnieuw();
    void ontvang();
    void volgBestand();
    void toonLog();
    void toonCijfers();
    void toonKind();
    void bewaarGrafiek();
    void bewaarTabel(const OverzichtTabel* tabel, const QString& naam);
    void kiesLog();
    Periode periode() const;

    Vandaag vandaag_;
    std::shared_ptr<BestandVragen> vragen_;
    QString pad_;
    QString kindNaam_;
    std::shared_ptr<const KlasLezing> log_;
    bool ooitGelezen_ = false;
    QString gelezenOm_;
    // Why the log could not be read this time, for the message above the tables.
    QString probleem_;
    QFutureWatcher<std::shared_ptr<const KlasLezing>> lezer_;
    std::shared_ptr<std::atomic<bool>> stoppen_;
    bool nogEens_ = false;
    QFileSystemWatcher wachter_;
    QTimer uitstel_;
    QTabWidget* paginas_ = nullptr;
    QButtonGroup* periodes_ = nullptr;
    QLabel* melding_ = nullptr;
    QLabel* statusTekst_ = nullptr;
    OverzichtTabel* kinderen_ = nullptr;
    OverzichtTabel* klasWoorden_ = nullptr;
    OverzichtTabel* klasSoorten_ = nullptr;
    OverzichtTabel* kindWoorden_ = nullptr;
    OverzichtTabel* kindSoorten_ = nullptr;
    QLabel* kindKop_ = nullptr;
    VoortgangGrafiek* grafiek_ = nullptr;
};
