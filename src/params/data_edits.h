#pragma once

#include "core/data/data_set.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVariantList>
#include <functional>
#include <optional>

namespace zumar::params {

// What ties an edit to one field of a data set. The data set is not owned: the tie lets go
// when either ends, and the edit hears every other event of the data set.
class LigacaoCampo {
public:
    LigacaoCampo() = default;
    LigacaoCampo(const LigacaoCampo&) = delete;
    LigacaoCampo& operator=(const LigacaoCampo&) = delete;
    ~LigacaoCampo();

    void liga(data::DataSet* dados, const QString& campo, std::function<void(data::DataSet::Event)> aviso);
    data::DataSet* dados() const { return m_dados; }
    const QString& campo() const { return m_campo; }
    bool temCampo() const;   // the data set is open and has the field

private:
    data::DataSet* m_dados = nullptr;
    QString m_campo;
    int m_observador = 0;
};

// A line edit bound to a field of a data set: it shows the current row's value, typing edits
// the current row, and what was typed is written when the edit is left or the row is posted
// (a blank text writes null). An integer field takes digits only and, with a range, refuses a
// number outside it as the data sets do, keeping the focus. The data set is not owned; the
// edit lets go of it when either ends.
class DBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);
    // A widget with this property true takes the focus to throw the typing away (a cancel
    // button): leaving the edit for it checks and writes nothing.
    static constexpr const char* kDescartaEdicao = "descartaEdicao";

    void liga(data::DataSet* dados, const QString& campo);
    void setFaixa(qint64 minimo, qint64 maximo) { m_faixa = {minimo, maximo}; }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void mostra();
    bool grava();   // false when the value is refused
    bool editando() const;
    bool inteiro() const;

    LigacaoCampo m_ligacao;
    bool m_modificado = false;
    std::optional<std::pair<qint64, qint64>> m_faixa;
};

// A combo box bound to a field: each item stands for one stored value. Choosing an item edits
// the current row; a value outside the items shows no item.
class DBComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);

    void liga(data::DataSet* dados, const QString& campo, const QStringList& itens, const QVariantList& valores);
    void mostra();

private:
    void escolhe(int indice);

    LigacaoCampo m_ligacao;
    QVariantList m_valores;
};

} // namespace zumar::params
