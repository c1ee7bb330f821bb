// The title's amounts: fine, interest and discounts typed and the net value
// they give, the currency with its quotation, and the value a title's
// payments may reach today.
#include <cmath>
#include <string>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The database works out the updated value from the stored title, so amounts typed but not yet
// posted do not count in it. TRUNC(SYSDATE) passes the day without its time.
constexpr const char* kSqlValorAtualizado = R"sql(
select /* PRG #4044 */ VORTA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE) )  valor_atualizado
  from VORTA_FIN.TITULO_PAGAR T
 where T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

// The result is one text, date and quotation joined, not a number. The mask keeps three decimals
// and at least one digit before the separator, so 0.5 comes out with the digits 0 and 500.
constexpr const char* kSqlCotacaoDia = R"sql(
SELECT /*PRG #4044*/ trunc(sysdate) || ' - ' || TO_CHAR(vorta_fin.valor_indice(:codigo_indice,TRUNC(SYSDATE)),'FM9990D000') Cotacao_Dia From dual
)sql";

constexpr const char* kSqlCotacaoDoDia = R"sql(
SELECT VORTA_FIN.VALOR_INDICE(:INDICE, :DATA) FROM DUAL
)sql";

constexpr const char* kSqlCifra = R"sql(
SELECT CIFRA FROM VORTA_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO_MOEDA
)sql";

// A contract title keeps its own exchange value; any other takes the index
// at the emission date.
constexpr const char* kSqlCotacao = R"sql(
SELECT DECODE(:ORIGEM, 'T', :VALOR, VORTA_FIN.VALOR_INDICE(:CODIGO_INDICE,:HOJE)) VALOR_CAMBIO,
VORTA_FIN.VALOR_INDICE(:CODIGO_INDICE,:HOJE) COTACAO_HOJE
FROM DUAL
)sql";

// The tax-id mask of the payee's person type (the "Favorecido" tab).
constexpr const char* kSqlMascara = R"sql(
SELECT DECODE(:TIPO_ENTIDADE, 'J', C.MASCARA_CNPJ, 'F', C.MASCARA_CPF) MASCARA
FROM VORTA.CONFIG_VORTA C
)sql";

double NumeroValores(TQuery* t, const char* campo) {
  return ValorOuZero(t->FieldByName(campo)->Value());
}

// A date column as its day number: a date is no number to ValorOuZero.
double DiaValores(TQuery* t, const char* campo) {
  // The fraction of the day is cut off, so dates compare by whole days: 45000.75 becomes 45000. A
  // null date gives 0.
  TField* f = t->FieldByName(campo);
  return f->IsNull() ? 0 : std::floor(f->AsFloat());
}

// Assigns only when the value differs, so leaving a field without a change does not touch the
// record. The separate null test lets a 0 still be written into a null field, which the comparison
// alone could take as equal.
void Escreve(TQuery* t, const char* campo, double valor) {
  if (NumeroValores(t, campo) != valor || t->FieldByName(campo)->IsNull())
    t->FieldByName(campo)->SetValue(Variant(valor));
}

}  // namespace

// One handler serves all the charge and discount fields, and Sender picks the branch.
// DBEdit_ValorExit also calls it directly with a control as Sender to rerun a branch. Each branch
// settles the fields that depend on or exclude the one just left, and the net value is worked out
// at the end.
void TF_Titulo_Pagar_Detalhe::EncargoExit(TObject* Sender) {
  TQuery* t = Titulo();
  const bool edicao = t->Editing();
  if (Sender == DBEdit_JurosMulta) {
    // The percentage gives the amount: a value of 1000 at 2 writes a MULTA of 20. With no
    // percentage, an amount typed by hand in MULTA is left as it is.
    if (edicao && NumeroValores(t, "JUROS_MULTA") > 0)
      Escreve(t, "MULTA", NumeroValores(t, "VALOR") * NumeroValores(t, "JUROS_MULTA") / 100);
  } else if (Sender == DBEdit_JurosMora) {
    // The rate is a percentage per day: 1000 at 0.1 gives a MORA_DIARIA of 1.00.
    if (edicao && NumeroValores(t, "JUROS_MORA") > 0)
      Escreve(t, "MORA_DIARIA", NumeroValores(t, "VALOR") * NumeroValores(t, "JUROS_MORA") / 100);
    // Daily interest and a fixed interest amount exclude each other, and the field left last wins.
    // Here the fixed amount gives way.
    if (edicao && NumeroValores(t, "MORA_DIARIA") != 0 && NumeroValores(t, "VALOR_JUROS") != 0)
      Escreve(t, "VALOR_JUROS", 0);
  } else if (Sender == DBEdit_ValorJuros) {
    if (edicao && NumeroValores(t, "VALOR_JUROS") != 0 && NumeroValores(t, "MORA_DIARIA") != 0) {
      Escreve(t, "MORA_DIARIA", 0);
      // The rate must go together with the daily amount. If it stayed, the next pass through the
      // DBEdit_JurosMora branch would calculate MORA_DIARIA again and wipe the fixed interest.
      Escreve(t, "JUROS_MORA", 0);
    }
  } else if (Sender == DBEdit_DescontoDiario) {
    // A daily discount replaces the fixed one, whose limit date is cleared with it.
    if (edicao && NumeroValores(t, "DESCONTO_DIARIO") > 0 && NumeroValores(t, "DESCONTO") > 0) {
      Escreve(t, "DESCONTO", 0);
      t->FieldByName("DATA_DESCONTO")->Clear();
    }
  } else if (Sender == DBEdit_Desconto || Sender == DBComboBox_TipoDesconto) {
    if (!edicao) return;
    // A fixed discount opens the fields it needs and leads the focus from amount to type and from
    // type to date. It also zeroes the daily discount. With no discount the date is cleared and
    // closed, and the focus goes on to the daily discount.
    if (NumeroValores(t, "DESCONTO") != 0) {
      DBEdit_DataDesconto->SetEnabled(true);
      if (Sender == DBEdit_Desconto) {
        DBComboBox_TipoDesconto->SetEnabled(true);
        DBComboBox_TipoDesconto->Color = clWindow;
        if (DBComboBox_TipoDesconto->CanFocus()) DBComboBox_TipoDesconto->SetFocus();
      } else if (DBEdit_DataDesconto->CanFocus()) {
        DBEdit_DataDesconto->SetFocus();
      }
      if (NumeroValores(t, "DESCONTO_DIARIO") != 0) Escreve(t, "DESCONTO_DIARIO", 0);
    } else {
      t->FieldByName("DATA_DESCONTO")->Clear();
      DBEdit_DataDesconto->SetEnabled(false);
      if (Sender == DBEdit_Desconto) {
        DBComboBox_TipoDesconto->SetEnabled(false);
        DBComboBox_TipoDesconto->Color = clMenu;
      }
      if (DBEdit_DescontoDiario->CanFocus()) DBEdit_DescontoDiario->SetFocus();
    }
  } else if (Sender == DBEdit_TaxaBoleto) {
    if (NumeroValores(t, "TAXA_BOLETO") == 0) return;
  }
  // Outside edit mode only DBEdit_MoraDiaria goes further; Calcula_Valor_Liquido then refreshes
  // its query and stops before writing to the title.
  if (Sender != DBEdit_MoraDiaria && !edicao) return;
  Calcula_Valor_Liquido();
}

// Refreshes the updated value from the database even when the title is only being viewed, but
// writes fields only in edit mode. VALOR_ATUALIZADO comes from the stored row, while VALOR_LIQUIDO
// is worked out from the values now on the screen.
void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido() {
  TQuery* t = Titulo();
  Q_ValorAtualizado->Close();
  Q_ValorAtualizado->ParamByName("SEQUENCIAL_TITULO_PAGAR")
      .SetValue(t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
  Q_ValorAtualizado->Open();
  if (!t->Editing()) return;
  if (!Q_ValorAtualizado->IsEmpty())
    t->FieldByName("VALOR_ATUALIZADO")->SetValue(Q_ValorAtualizado->Fields(0)->Value());
  Escreve(t, "VALOR_LIQUIDO", CalculaValorDevido());
}

// Works out what is owed today from the fields as they stand, posted or not. A title with a
// settlement date owes 0. Negative charges and discounts are ignored, as each counts only when
// above zero.
double TF_Titulo_Pagar_Detalhe::CalculaValorDevido() {
  TQuery* t = Titulo();
  if (!t->FieldByName("DATA_BAIXA")->IsNull()) return 0;
  const double hoje = std::floor(Date().Value);
  const double valor = NumeroValores(t, "VALOR");
  const double abatimento = NumeroValores(t, "ABATIMENTO");
  // 1.
  const double base = abatimento > 0 ? valor - abatimento : valor;
  // 2. A Monday pays, without charges, what fell due on the weekend.
  const double original = DiaValores(t, "DATA_VENCIMENTO_ORIGINAL");
  // DayOfWeek counts Sunday as 1 and Saturday as 7. On a Monday, a title due on Saturday moves 2
  // days and one due on Sunday moves 1, so both reach that same Monday and are not late. On other
  // days the original date stands.
  double referencia = original;
  if (DayOfWeek(TDateTime(hoje)) == 2) {
    const int dia = DayOfWeek(TDateTime(original));
    if (dia == 7)
      referencia += 2;
    else if (dia == 1)
      referencia += 1;
  }
  const bool atrasado = hoje > referencia;
  // 3. to 5.
  const double multa = atrasado && NumeroValores(t, "MULTA") > 0 ? NumeroValores(t, "MULTA") : 0;
  // Daily interest runs from the reference date: 5 days late at 1.50 a day adds 7.50.
  const double mora = atrasado && NumeroValores(t, "MORA_DIARIA") > 0
                          ? (hoje - referencia) * NumeroValores(t, "MORA_DIARIA")
                          : 0;
  // Fixed interest does not depend on the title being late.
  const double juros = NumeroValores(t, "VALOR_JUROS") > 0 ? NumeroValores(t, "VALOR_JUROS") : 0;
  // 6.
  double desconto = 0;
  // The discount still holds on its limit date itself. A percentage is taken on the full value,
  // not on the reduced base: with a value of 1000, an abatement of 100 and 5%, the discount is 50,
  // not 45.
  if (!t->FieldByName("DATA_DESCONTO")->IsNull() && DiaValores(t, "DATA_DESCONTO") >= hoje &&
      NumeroValores(t, "DESCONTO") > 0)
    desconto = t->FieldByName("DESC_TIPO_DESCONTO")->AsString() == "%"
                   ? NumeroValores(t, "DESCONTO") / 100 * valor
                   : NumeroValores(t, "DESCONTO");
  // 7.
  const double descontoDiario = original > hoje && NumeroValores(t, "DESCONTO_DIARIO") > 0
                                    ? NumeroValores(t, "DESCONTO_DIARIO") * (original - hoje)
                                    : 0;
  // 8.
  double subtotal = base + multa + mora + juros;
  // Without an abatement both discounts are taken off. With one, only a single discount counts and
  // the fixed one comes first: 50 fixed and 20 daily take off 70 in the first case and 50 in the
  // second.
  if (abatimento <= 0)
    subtotal -= desconto + descontoDiario;
  else
    subtotal -= desconto > 0 ? desconto : descontoDiario;
  // 9.
  return subtotal + NumeroValores(t, "TAXA_BOLETO");
}

// Brings the screen in line with the currency: its description, the number formats, the day's
// quotation, the currency panels and the settlement summary. Only the first part needs edit mode,
// so the rest also works for a title just being viewed.
void TF_Titulo_Pagar_Detalhe::DBEdit_IndiceExit(TObject*) {
  TQuery* t = Titulo();
  const Variant indice = t->FieldByName("CODIGO_INDICE")->Value();
  if (t->Editing()) {
    if (!Trim(DBEdit_Indice->Text()).empty()) {
      t->FieldByName("DESCRICAO_INDICE")
          ->SetValue(BuscaValorCampo("VORTA_FIN.indice", "Descricao", "Codigo_indice", indice));
    } else {
      MessageDlg("Moeda Inválida", mtWarning, {mbOK});
      if (DBEdit_Indice->CanFocus()) DBEdit_Indice->SetFocus();
    }
    // These amounts take over the display format VALOR has at this moment.
    const std::string formato = t->FieldByName("VALOR")->DisplayFormat;
    for (const char* campo : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
      t->FieldByName(campo)->DisplayFormat = formato;
  }
  const std::string codigo = indice.IsNull() ? "" : indice.AsString();
  const std::string nacional = configuracao_.Valor("MOEDA_NACIONAL").AsString();
  // The quotation line is for currencies other than the national one and the first foreign one.
  // The panels further down depend only on the currency not being national, so the first foreign
  // currency gets panels but no quotation line.
  const bool outra = !codigo.empty() && codigo != nacional &&
                     codigo != configuracao_.Valor("MOEDA_ESTRANGEIRA1").AsString();
  if (outra) {
    const Variant cotacao =
        AbreQuery(kSqlCotacaoDia, {{"codigo_indice", indice}})->Fields(0)->Value();
    // The quotation is shown through a field of the title, so the record has to be in edit mode to
    // receive it.
    if (!t->Editing()) t->Edit();
    t->FieldByName("COTACAO_DIA")->SetValue(cotacao);
  }
  lblCotacaoDia->SetVisible(outra);
  DBText_CotacaoDia->SetVisible(outra);
  ExibeFechamentoCambio();
  if (!codigo.empty() && codigo != nacional) {
    ExibePaineisMoeda(true);
    pMoedaEstrangeira->Caption = BuscaCifraMoeda(indice);
  } else {
    ExibePaineisMoeda(false);
  }
  MostraResumoBaixas();
}

// With no quotation for the day the result is 1, which leaves amounts unchanged when multiplied.
double TF_Titulo_Pagar_Detalhe::CotacaoDoDia(const Variant& Indice) {
  auto q = AbreQuery(kSqlCotacaoDoDia,
                     {{"INDICE", Indice}, {"DATA", Variant(DateOf(DataHoraServidor()))}});
  if (q->IsEmpty() || q->Fields(0)->IsNull()) return 1;
  return q->Fields(0)->AsFloat();
}

std::string TF_Titulo_Pagar_Detalhe::BuscaCifraMoeda(const Variant& Indice) {
  auto q = AbreQuery(kSqlCifra, {{"CODIGO_MOEDA", Indice}});
  return q->IsEmpty() ? std::string() : q->Fields(0)->AsString();
}

// The order matters: the fine and daily interest are percentages of VALOR, so their branches are
// rerun on the new value before the currency totals are derived from it.
void TF_Titulo_Pagar_Detalhe::DBEdit_ValorExit(TObject*) {
  TQuery* t = Titulo();
  // 1.
  GeraCustoTituloPagar();
  EncargoExit(DBEdit_JurosMulta);
  EncargoExit(DBEdit_JurosMora);
  if (!t->Editing()) return;
  // 2. A contract title keeps its own exchange value.
  if (t->State() == dsInsert) {
    // Only a title being inserted gets its exchange value from here. The HOJE parameter receives
    // the emission date, so both columns are quoted at that day.
    Q_Cotacao->Close();
    Q_Cotacao->ParamByName("ORIGEM").SetValue(t->FieldByName("ORIGEM")->Value());
    Q_Cotacao->ParamByName("VALOR").SetValue(t->FieldByName("VALOR_CAMBIO")->Value());
    Q_Cotacao->ParamByName("HOJE").SetValue(t->FieldByName("DATA_EMISSAO")->Value());
    Q_Cotacao->ParamByName("CODIGO_INDICE").SetValue(t->FieldByName("CODIGO_INDICE")->Value());
    Q_Cotacao->Open();
  }
  // 3.
  const double cotacao = CotacaoDoDia(t->FieldByName("CODIGO_INDICE")->Value());
  const double valor = NumeroValores(t, "VALOR");
  // Index 1 and the others fill the two totals the opposite way round. For 100 at a quotation of
  // 5, another index gives VALOR_TOTAL 100 and VALOR_TITULO 500, while index 1 keeps VALOR_TITULO
  // at 100 and puts the converted amount in VALOR_TOTAL.
  if (ValorOuZero(t->FieldByName("CODIGO_INDICE")->Value()) != 1) {
    Escreve(t, "VALOR_TOTAL", valor);
    Escreve(t, "VALOR_TITULO", valor * cotacao);
  } else {
    Escreve(t, "VALOR_TOTAL", valor * cotacao);
    Escreve(t, "VALOR_TITULO", valor);
  }
  // 4.
  Escreve(t, "VALOR_ATUALIZADO", valor * cotacao);
  Escreve(t, "VALOR_ABERTO", valor);
  if (Q_Cotacao->Active() && !Q_Cotacao->IsEmpty()) {
    t->FieldByName("VALOR_CAMBIO")->SetValue(Q_Cotacao->FieldByName("VALOR_CAMBIO")->Value());
    t->FieldByName("COTACAO_HOJE")->SetValue(Q_Cotacao->FieldByName("COTACAO_HOJE")->Value());
    t->FieldByName("VALOR_CAMBIO")->DisplayFormat = ",0.00";
    t->FieldByName("COTACAO_HOJE")->DisplayFormat = ",0.00";
  }
  // The portfolio value and the settlement summary follow the value typed.
  DerivaCarteira();
  MostraResumoBaixas();
}

// Must run before the exit handlers, which use Q_ValorAtualizado and Q_Cotacao without testing
// that they exist.
void TF_Titulo_Pagar_Detalhe::CriaDatasets() {
  Q_ValorAtualizado = QueryDaTela(this, "Q_ValorAtualizado", kSqlValorAtualizado);
  Q_Aux = QueryDaTela(this, "Q_Aux", kSqlMascara);
  Q_Cotacao = QueryDaTela(this, "Q_Cotacao", kSqlCotacao);
}

}  // namespace vorta
