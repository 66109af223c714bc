#pragma once

#include <QMainWindow>
#include <functional>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QToolButton;

namespace zumar::app {

// The program's main window: a multiple-document frame with the command bar on the left,
// the title strip on top and the status bar. At most one child screen is open at a time.
class TFrmPrincipalZUMAR : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmPrincipalZUMAR(QWidget* parent = nullptr);
    ~TFrmPrincipalZUMAR() override;

    // Runs the session hand-off; false when the program must end.
    bool FormCreate();
    // Opens the connection and shows the fiscal year and the client.
    void FormShow();
    // Opens `cria()`'s screen as the single maximized child window.
    void ABRE(const std::function<QWidget*()>& cria);

    void SpeedButton3Click();   // Gerador XML
    void SpeedButton7Click();   // Log de Erros
    void SpeedButton11Click();  // Unidade Gestora
    void btntiporetencaoClick(); // Tipo Retenção
    void btnJulgamento_ContasClick(); // Julgamento Contas
    void SpeedButton1Click();   // Sair

    QMdiArea* area() const { return m_area; }
    QWidget* filhaAtiva() const;
    // Closes the child screen; one with a run on the stack cancels it and closes once it returned.
    void fechaFilha();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* criaBarraComandos();
    QWidget* criaTitulo();
    void criaBarraStatus();
    void atualizaCentro();

    QMdiArea* m_area = nullptr;
    QWidget* PCenter = nullptr;
    QLabel* lblAno = nullptr;
    QLabel* VRS = nullptr;
    QLabel* Exerc = nullptr;
    QLabel* RzMarqueeStatus1 = nullptr;
    QLabel* Scliente = nullptr;
    bool m_mostrado = false;
};

} // namespace zumar::app
