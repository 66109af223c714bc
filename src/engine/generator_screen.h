#pragma once

#include "engine/engine.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace zumar::controls {
class TEvDateEdit;
}

namespace zumar::engine {

// The screen from which the user produces the packages. It picks the engine of the database's
// fiscal year when first shown and hands it its controls; the engine does the work. Closing
// while a run is on the stack cancels the run and closes once it has returned.
class TFrmGerador : public QWidget {
    Q_OBJECT
public:
    explicit TFrmGerador(QWidget* parent = nullptr);
    ~TFrmGerador() override;

    MotorGerador* motor() const { return m_motor.get(); }

    // Reads the fiscal year and creates its engine. Errors propagate; when the engine could
    // not be created the screen offers only closing.
    void FormShow();
    void cbRefChange();
    void CbEntChange();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void BtnExigibilidadeClick();
    void sbClick();
    void marcaCheckBoxes(QGroupBox* grupo, bool marcado);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* event) override;

private:
    QWidget* criaTitulo();
    QWidget* criaEntrada();
    QWidget* criaPaginas();
    QWidget* criaArquivos();
    QWidget* criaLegenda();
    void larguraDoProgresso();
    QWidget* criaBotoes();
    void aplicaAno();
    void criaMotor();
    void regraCamara();
    QString valorMes() const;
    void executa(bool (MotorGerador::*entrada)());
    void fechaTela();

    std::unique_ptr<MotorGerador> m_motor;
    int m_ano = 0;
    bool m_mostrado = false;
    int m_execucoes = 0;            // runs on the call stack
    bool m_fecharAoTerminar = false;

    QLabel* PnTitulo = nullptr;
    QComboBox* cbRef = nullptr;
    QWidget* pnlData = nullptr;
    controls::TEvDateEdit* EvDataIni = nullptr;
    controls::TEvDateEdit* EvDataFim = nullptr;
    QComboBox* CbEnt = nullptr;
    QLineEdit* edtNomeContrInterno = nullptr;
    QLineEdit* edtCpfContrInterno = nullptr;
    QLineEdit* EdtLocal = nullptr;
    QToolButton* sb = nullptr;
    QPushButton* BtnExigibilidade = nullptr;
    QTabWidget* pgGeracao = nullptr;
    QWidget* tabGeracao = nullptr;
    QTreeWidget* lstArqs = nullptr;
    QPlainTextEdit* MemoSql = nullptr;
    QScrollArea* scrArquivos = nullptr;
    QWidget* pnlArquivos = nullptr;
    QProgressBar* p3 = nullptr;
    QPushButton* RzBitBtn1 = nullptr;
    QPushButton* RzBitBtn2 = nullptr;
};

} // namespace zumar::engine
