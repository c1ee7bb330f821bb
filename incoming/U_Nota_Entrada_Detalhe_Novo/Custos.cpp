// The note's financial distribution ("Fin&anceiro"): the lines of
// NOTA_ENTRADA_CUSTO over empenhos, cost objects and accounts, their checks,
// the totals that gate the payable titles; and the check that an item's own
// distribution matches the item. Each line is saved by the line dialog's own
// transaction, apart from the note's save.
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "incoming/ListasNotaEntrada.h"
#include "incoming/RotinasDistribuicaoCusto.h"
#include "incoming/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace listas_nota_entrada;

using namespace detalhe_entrada;

namespace {

// An aggregate without GROUP BY returns one row even when no line matches, and NVL turns its nulls
// into 0, so the caller reads both columns without testing for an empty result. Note, material and
// warehouse together pick out the item.
constexpr const char* kSqlRateioItem = R"sql(
SELECT /*PRG #1754*/ NVL(SUM(O.VALOR), 0) VALOR, NVL(SUM(NVL(O.QUANTIDADE_OS_MANUTENCAO, 0)), 0) QUANTIDADE
  FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
 WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND O.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND O.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO
)sql";

// Amounts are compared as the clerk reads them: to the cent.
std::string Dinheiro(double valor) { return FormatFloat("##,###,###,##0.00", valor); }

// Null counts as zero here, so the sums below need no null test for optional amounts such as
// freight or discount.
double ValorCustos(TDataSet* d, const char* campo) {
  return ValorOuZero(d->FieldByName(campo)->Value());
}

// A value as a column of two decimals stores it: the decimal typed, rounded
// to the cent with halves away from zero (500,005 is 500,01).
double ValorDaTabela(double valor) {
  // A binary double cannot hold most cent fractions exactly, so the halves are decided on the
  // decimal form. ArredondaBanco is the fallback when the value cannot be turned into a Decimal.
  Decimal d;
  return Decimal::From(valor, d) ? DecimalRound(d, 2).ToDouble() : ArredondaBanco(2, valor);
}

}  // namespace

// Compares the item's stored distribution with what the item should cost. Differences in money
// only warn and still return true; the one result of false is a service-order quantity that
// differs on a note that demands it. Expected value, for example: VALOR_TOTAL 1000, less
// DESCONTO_NOTA 50, plus expenses 20, freight 30 and retained ST 10 with no ST charged, gives
// 1010.
bool TF_Nota_Entrada_Detalhe_Novo::Verifica_RateioItem() {
  TDataSet* item = Q_Item_Entrada;
  TQuery* n = Nota();
  auto rateio =
      AbreQuery(kSqlRateioItem,
                {{"SEQUENCIAL_NOTA_ENTRADA", item->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
                 {"CODIGO_MATERIAL", item->FieldByName("CODIGO_MATERIAL")->Value()},
                 {"CODIGO_ALMOXARIFADO", item->FieldByName("CODIGO_ALMOXARIFADO")->Value()}});
  const double soma = ValorOuZero(rateio->FieldByName("VALOR")->Value());
  const double quantidade = ValorOuZero(rateio->FieldByName("QUANTIDADE")->Value());
  // This case returns before the quantity check, so an item of no value is not held back by its
  // service-order quantity.
  if (ValorCustos(item, "VALOR_MERCADORIA") == 0) {
    // An item of no value takes no distribution; lines typed on it are only
    // pointed out.
    TF_Nota_Entrada_Detalhe_Item_Novo* itemForm = F_Nota_Entrada_Detalhe_Item_Novo;
    // The item form may not exist yet, hence the null test. Whether there are lines is read from
    // that form's own dataset, while the sum in the message comes from the table.
    TQuery* linhas = itemForm ? itemForm->Q_Objeto_Custo_Empenho : nullptr;
    if (linhas && linhas->Active() && !linhas->IsEmpty())
      MessageDlg("O total do rateio custo ( " + Dinheiro(soma) + " ) não confere com o \r\n" +
                     "valor da nota ( 0,00 ) !",
                 mtWarning, {mbOK});
    return true;
  }

  // The item's share of the note discount is taken off only when the note has a discount and its
  // products plus services come to more than zero; otherwise DESCONTO_NOTA is ignored even if
  // filled.
  double base = ValorCustos(item, "VALOR_TOTAL");
  if (ValorCustos(n, "DESCONTOS") > 0 &&
      ValorCustos(n, "TOTAL_PRODUTOS") + ValorCustos(n, "VALOR_SERVICO") > 0)
    base -= ValorCustos(item, "DESCONTO_NOTA");
  double esperado =
      base + ValorCustos(item, "DESPESAS_ACESSORIAS") + ValorCustos(item, "VALOR_FRETE");
  // Retained ST enters the cost only when the item has no ST of its own, so the two are not added
  // together.
  if (ValorCustos(item, "VALOR_ICMS_ST") <= 0)
    esperado += ValorCustos(item, "VALOR_ICMS_ST_RETIDO");

  // Comparing the formatted texts ignores differences below the cent: 100.001 and 100.00 both read
  // 100,00 and match, while 100.01 does not.
  if (Dinheiro(soma) != Dinheiro(esperado)) {
    // A distribution still being typed must not block the item.
    MessageDlg("O total do rateio custo ( " + Dinheiro(soma) + " ) não confere com o \r\n" +
                   "valor da nota ( " + Dinheiro(esperado) + " ) !",
               mtWarning, {mbOK});
    return true;
  }
  // Reached only when the money already matches. The quantity counts only if the note demands a
  // service order for direct application, and a note in situation F is exempt.
  if (ValorCustos(item, "QUANTIDADE_CONVERSAO") != quantidade &&
      ValorCustos(n, "EXIGE_OS_MNT_APLICACAO_DIRETA") == 1 && Texto(n, "SITUACAO") != "F") {
    MessageDlg("A quantidade ( " + FloatToStr(quantidade) +
                   " ) da ordem de serviço na distribuição não confere com a \r\nquantidade do "
                   "item ( " +
                   FloatToStr(ValorCustos(item, "QUANTIDADE_CONVERSAO")) +
                   " ) ! Por Favor verifique!",
               mtError, {mbOK});
    return false;
  }
  return true;
}

namespace {}  // namespace

// Wires the tab once: statements, dataset events, grid, totals panel, rate-table controls and the
// line dialog. The order matters where one piece takes another, as data sources and buttons are
// passed by pointer and must exist by then.
void TF_Nota_Entrada_Detalhe_Novo::CriaAbaCustos() {
  Q_DistribuicaoCusto->SQL.SetText(kSqlDistribuicaoCusto);
  Q_VerificaNotasReferenciadas->SQL.SetText(kSqlNotasReferenciadas);
  Upd_DistribuicaoCusto->InsertSQL.SetText(kSqlInsereCusto);
  Upd_DistribuicaoCusto->ModifySQL.SetText(kSqlAlteraCusto);
  Upd_DistribuicaoCusto->DeleteSQL.SetText(kSqlExcluiCusto);
  Q_DistribuicaoCusto->AfterInsert = [this](TDataSet& d) { Q_DistribuicaoCustoAfterInsert(d); };
  Q_DistribuicaoCusto->BeforePost = [this](TDataSet& d) { Q_DistribuicaoCustoBeforePost(d); };
  // The scroll handler may enable the delete button and its menu item again, so
  // MantemSomenteLeitura runs after it. In the reverse order a read-only view could get those
  // controls back at the next row move.
  Q_DistribuicaoCusto->AfterScroll = [this](TDataSet& d) {
    Q_DistribuicaoCustoAfterScroll(d);
    MantemSomenteLeitura();
  };
  Q_DistribuicaoCusto->AfterOpen = [this](TDataSet& d) { Q_DistribuicaoCustoAfterOpen(d); };
  Q_Total_Custo->SQL.SetText(kSqlTotalCusto);
  // Same order as for the scroll event: opening the totals can enable the title buttons, and the
  // read-only rule must have the last word.
  Q_Total_Custo->AfterOpen = [this](TDataSet& d) {
    Q_Total_CustoAfterOpen(d);
    MantemSomenteLeitura();
  };
  // Created before the totals panel, because the three amount labels below bind to it.
  DS_Total_Custo = FonteDe(this, "DS_Total_Custo", Q_Total_Custo);

  view_DistribuicaoCusto->DataController.SetDataSource(DS_DistribuicaoCusto);
  for (const auto& [campo, titulo] : {std::pair<const char*, const char*>{"CODIGO_EMPENHO", "Cód."},
                                      {"DESCRICAO_EMPENHO", "Emprenho"},
                                      {"CODIGO_OBJETO_CUSTO", "Cód."},
                                      {"DESCRICAO_OBJETO_CUSTO", "Objeto Custo"},
                                      {"CONTA", "Cód."},
                                      {"DESCRICAO_CONTA_CONTABIL", "Conta Contábil"},
                                      {"VALOR", "Valor"}})
    Coluna(view_DistribuicaoCusto, campo, titulo);
  view_DistribuicaoCusto->OptionsView.Footer = true;
  // The footer adds the grid's VALOR column. It can agree with the totals query because each line
  // is rounded to the cent before it is posted.
  view_DistribuicaoCusto->DataController.FooterSummaryItems.push_back({"VALOR", skSum, ",0.00"});
  view_DistribuicaoCusto->OnDblClick = [this](TObject* s) { view_DistribuicaoCustoDblClick(s); };

  TPanel* totais = Painel(this, "pnTotaisCusto", GrCusto, alBottom);
  lbValorNota = Rotulo(this, "lbValorNota", totais, "Valor Nota");
  DBText_ValorNota = TextoDB(this, "DBText_ValorNota", totais, DS_Total_Custo, "VALOR_TOTAL");
  Rotulo(this, "lbDistribuido", totais, "Distribuído");
  DBText_Distribuido =
      TextoDB(this, "DBText_Distribuido", totais, DS_Total_Custo, "VALOR_DISTRIBUIDO");
  Rotulo(this, "lbADistribuir", totais, "A Distribuir");
  DBText_ADistribuir = TextoDB(this, "DBText_ADistribuir", totais, DS_Total_Custo, "A_DISTRIBUIR");

  lbTabelaRateio = Rotulo(this, "lbTabelaRateio", pnDistribuicaoFinanceiraTopo, "Tabela");
  Edit2 = make<TEdit>(this, "Edit2", pnDistribuicaoFinanceiraTopo);
  Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
  SpeedButton2 = Botao(this, "SpeedButton2", pnDistribuicaoFinanceiraTopo, "", "Pesquisa Tabela");
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  // F3 in the box is tied to the search button, so both controls must have been created first.
  LigaF3(Edit2, SpeedButton2);
  SpeedButton3 = Botao(this, "SpeedButton3", pnDistribuicaoFinanceiraTopo, "", "Aplica Tabela");
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  Label39 = Rotulo(this, "Label39", pnDistribuicaoFinanceiraTopo, "");

  // The add, change and delete handlers use this dialog without a null test, so it has to exist
  // before any of them can run.
  F_Nota_Entrada_Detalhe_Custo_Novo =
      make<TF_Nota_Entrada_Detalhe_Custo_Novo>(this, "F_Nota_Entrada_Detalhe_Custo_Novo");
}

// Reads the row the query already holds and does not reopen it; with no row the answer is 0.
int TF_Nota_Entrada_Detalhe_Novo::NotaReferenciada() {
  TQuery* q = Q_VerificaNotasReferenciadas;
  return Vazio(q) ? 0 : static_cast<int>(ValorOuZero(q->FieldByName("REFERENCIADA")->Value()));
}

// Fills a new line's key, its note, its origin and a proposed amount. Reopening the totals here
// also fires Q_Total_CustoAfterOpen, so the title buttons are re-evaluated as a side effect.
void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterInsert(TDataSet& d) {
  d.FieldByName("ID_NOTA_ENTRADA_CUSTO")
      ->SetValue(Variant(ProximoSequencial("VORTA_MAT.SQ_NOTA_ENTRADA_CUSTO")));
  d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")
      ->SetValue(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  // "M" sets the line apart from those with origin "A", which the change handler refuses and the
  // delete handler leaves alone.
  d.FieldByName("ORIGEM")->SetAsString("M");
  // A new line proposes the whole undistributed remainder.
  Reabre(Q_Total_Custo,
         {{"SEQUENCIAL_NOTA_ENTRADA", Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  // With a note of 1000.00 and 600.00 already distributed, the new line starts at 400.00.
  d.FieldByName("VALOR")->SetValue(Q_Total_Custo->FieldByName("A_DISTRIBUIR")->Value());
}

// Runs at each row move, because whether a line may be deleted depends on the current row. For a
// note in situation F it leaves at once, so neither the totals nor the buttons change.
void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterScroll(TDataSet& d) {
  if (Texto(Nota(), "SITUACAO") == "F") return;
  Reabre(Q_Total_Custo,
         {{"SEQUENCIAL_NOTA_ENTRADA", Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  // Lines that come from the items' own distribution stay.
  const bool manual = d.IsEmpty() || Texto(&d, "ORIGEM") != "A";
  // An empty list counts as manual and leaves the button enabled; the click handler does its own
  // test for an empty list.
  b_ExcluiCusto->SetEnabled(manual);
  MenuItem5->Enabled = manual;
}

void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterOpen(TDataSet& d) {
  d.FieldByName("VALOR")->DisplayFormat = ",0.00";
}

// Each reopening of the totals passes here, which is how a change in the distribution reaches the
// payable-title buttons. The result is one of three: nothing allowed, everything allowed, or
// changing only.
void TF_Nota_Entrada_Detalhe_Novo::Q_Total_CustoAfterOpen(TDataSet& d) {
  for (const char* campo : {"VALOR_TOTAL", "VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
    if (TField* f = d.FindField(campo)) f->DisplayFormat = ",0.00";
  TQuery* n = Nota();
  // Outside the cost system the distribution does not gate titles, so the buttons keep the state
  // other code gave them.
  if (!NoSistemaDeCusto(*n)) return;
  grd_Titulo_Pagar->SetEnabled(true);
  // The test is for any difference in cents, so a negative remainder, from more distributed than
  // the note is worth, also counts as pending. An empty totals row does not.
  const bool pendente = !d.IsEmpty() && Centavos(ValorCustos(&d, "A_DISTRIBUIR")) != 0;
  // True when the variable is zero. With any other value no title action is enabled, even on a
  // fully distributed note.
  const bool ativoPermanente = v_credito_icms_ativo_permanente == 0;
  bool adiciona, modifica, exclui;
  if (pendente) {
    // No title work until the note is fully distributed.
    adiciona = modifica = exclui = false;
  } else if (!SituacaoTravada(Texto(n, "SITUACAO")) && vObrigatorioTituloPagar != 2) {
    adiciona = modifica = exclui = ativoPermanente;
  } else {
    // For a locked situation, or when vObrigatorioTituloPagar is 2, titles can be neither added
    // nor removed, but an existing one may still be changed.
    adiciona = exclui = false;
    modifica = ativoPermanente;
  }
  AtivaVencimento(b_add_vencimento, AdicionaVencimento1, adiciona);
  AtivaVencimento(b_modifica_vencimento, ModificaVencimento1, modifica);
  AtivaVencimento(b_exclui_vencimento, ExcluiVencimento1, exclui);
}

// The refusals come first, then the note is saved, because the dialog stores the line in its own
// transaction and the line carries the note's key. The totals are read only after that save, so
// the balance test uses the stored note.
void TF_Nota_Entrada_Detalhe_Novo::b_AdicionaCustoClick(TObject*) {
  if (!b_AdicionaCusto->Enabled()) return;
  TQuery* n = Nota();
  RecusaAntesDoCusto(*n);
  GravaNotaAntes(*this);
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  Reabre(Q_Total_Custo, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  // Refuses only when the remainder is zero and something has been distributed. A note of 500.00
  // fully spread is refused; a note whose total is still zero, with no lines, gets through to the
  // dialog.
  if (!Q_Total_Custo->IsEmpty() && Centavos(ValorCustos(Q_Total_Custo, "A_DISTRIBUIR")) == 0 &&
      Centavos(ValorCustos(Q_Total_Custo, "VALOR_DISTRIBUIDO")) > 0)
    Recusa("Não há mais Saldo a ser Distribuído!!!");
  Q_DistribuicaoCusto->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
  F_Nota_Entrada_Detalhe_Custo_Novo->NovoRegistro(Q_DistribuicaoCusto);
  // The dialog may have saved a line, so the totals are read again, which also updates the title
  // buttons.
  Reabre(Q_Total_Custo, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
}

// The two refusals for lines owned by the items come before the test of the button, so the clerk
// is told the reason even when the button is disabled, for instance on a double click in the grid.
void TF_Nota_Entrada_Detalhe_Novo::b_ModificaCustoClick(TObject*) {
  if (Vazio(Q_DistribuicaoCusto)) return;
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  if (LinhaDoItem(nota, Q_DistribuicaoCusto->FieldByName("CODIGO_EMPENHO")->Value()))
    Recusa(kItemAlteraDistribuicao, mtInformation);
  if (Texto(Q_DistribuicaoCusto, "ORIGEM") == "A") Recusa(kOrigemItemDistribuicao, mtInformation);
  if (!b_ModificaCusto->Enabled()) return;
  NotaGeradaImportacao = false;
  const TPermissoesDistribuicao permissoes = PermissoesDistribuicao();
  // The delete permission also governs changes: a user who may not delete lines may not alter them
  // either.
  if (permissoes.PermiteExcluir == 0)
    Recusa("Usuário não possui permissão para alterar a Distribuição Financeira !", mtInformation);
  // Approved titles protect the distribution only when payment approval is configured, the note
  // has titles, and the user has an employee record without the right to alter. If any of these
  // fails, the titles are not examined.
  if (ValorOuZero(configuracao_.Valor("APROVACAO_PAGAMENTO")) == 1 && !Vazio(Q_Titulo_Pagar) &&
      permissoes.TemFuncionario && permissoes.AlterarDistribuicao == 0) {
    // From the current title to the last.
    for (TDataSet* t = Q_Titulo_Pagar; !t->Eof(); t->Next())
      if (TituloAprovado(t))
        Recusa(
            "Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !",
            mtInformation);
  }
  try {
    // Pending edits of the note are saved before the line dialog opens. A note in situation F is
    // skipped, as is one not being edited.
    if (EmEdicao(n) && Texto(n, "SITUACAO") != "F") GravaNotaAntes(*this);
  } catch (const EAbort&) {
    // A silent abort must stop the whole action, so it is caught ahead of the general handler,
    // which would show a message and go on to the dialog.
    throw;
  } catch (const std::exception& e) {
    // The dialog still opens: the clerk corrects the line, the note waits.
    Application().MessageBox(e.what(), "Atenção", MB_ICONWARNING);
    // The pending edits of the note are discarded, and the note is put back into edit mode so that
    // the screen stays usable.
    n->Cancel();
    EditaNota(n);
  }
  F_Nota_Entrada_Detalhe_Custo_Novo->vchecaFormShow = false;
  F_Nota_Entrada_Detalhe_Custo_Novo->AlteraRegistro(Q_DistribuicaoCusto);
  Reabre(Q_Total_Custo, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
}

// A disabled button, an empty list and a line of origin "A" end quietly; missing permissions are
// refused with a message. Unlike adding and changing, deleting does not save the note first.
void TF_Nota_Entrada_Detalhe_Novo::b_ExcluiCustoClick(TObject*) {
  if (!b_ExcluiCusto->Enabled() || Vazio(Q_DistribuicaoCusto)) return;
  // Lines the items brought go with the items, whatever state the button
  // was left in when the note was shown.
  if (Texto(Q_DistribuicaoCusto, "ORIGEM") == "A") return;
  const TPermissoesDistribuicao permissoes = PermissoesDistribuicao();
  if (permissoes.PermiteExcluir == 0)
    Recusa("Usuário não possui permissão para excluir a Distribuição Financeira !", mtInformation);
  if (ValorOuZero(configuracao_.Valor("APROVACAO_PAGAMENTO")) == 1 && !Vazio(Q_Titulo_Pagar) &&
      TituloAprovado(Q_Titulo_Pagar) && permissoes.TemFuncionario &&
      permissoes.AlterarDistribuicao == 0)
    Recusa(
        "Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou Vistados !",
        mtInformation);
  F_Nota_Entrada_Detalhe_Custo_Novo->ExcluiRegistro(Q_DistribuicaoCusto);
  // Removing a line brings back an undistributed remainder, so reopening the totals can switch the
  // title buttons off.
  Reabre(Q_Total_Custo,
         {{"SEQUENCIAL_NOTA_ENTRADA", Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
}

// A null choice means nothing was picked, and the number already typed stays.
void TF_Nota_Entrada_Detalhe_Novo::SpeedButton2Click(TObject*) {
  if (Edit2->CanFocus()) Edit2->SetFocus();
  const Variant escolha =
      F_PesquisaGlobal5->Open(kSqlPesquisaTabelaRateio, 1, "", pgWordSearch, 1, 2);
  if (escolha.IsNull()) return;
  Edit2->SetText(escolha.AsString());
  // Setting the text from code is not leaving the box, so the exit handler is called directly to
  // refresh the description.
  Edit2Exit(Edit2);
}

void TF_Nota_Entrada_Detalhe_Novo::Edit2Exit(TObject*) {
  // An unknown or empty number gives an empty caption. The same caption names the table in the
  // question SpeedButton3Click asks.
  Label39->Caption = Nvl(BuscaValorCampo("VORTA_GER.TABELA_RATEIO", "DESCRICAO", "ID_TABELA_RATEIO",
                                         Variant(Trim(Edit2->Text()))),
                         Variant(""))
                         .AsString();
}

// Creates lines from a rate table. The note is refused or saved before the table number is even
// read, so an empty box or a "no" to the question still leaves the note saved.
void TF_Nota_Entrada_Detalhe_Novo::SpeedButton3Click(TObject*) {
  TQuery* n = Nota();
  RecusaAntesDoCusto(*n);
  GravaNotaAntes(*this);
  const std::string tabela = Trim(Edit2->Text());
  if (tabela.empty()) return;
  // The table's id is a number typed by the clerk.
  const double id = TextoParaValor(tabela, -1);
  // Text that is not a number becomes -1 and fails the first test. The second accepts digits only:
  // "12" equals its digits, while "1,5" reduces to "15" and is refused.
  if (id < 0 || SomenteNumeros(tabela) != tabela)
    Recusa("'" + tabela + "' não é uma tabela de rateio válida!", mtError, Edit2);
  if (MessageDlg(
          "Deseja incluir a Distribuição Financeira com base na Tabela " + Label39->Caption + "?",
          mtConfirmation, mbYesNo) != mrYes)
    return;
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  IncluiPelaTabela(id, nota);
  // The insertion bypasses the grid's dataset, so the list is read again, followed by the totals.
  Reabre(Q_DistribuicaoCusto, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  Reabre(Q_Total_Custo, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
}

void TF_Nota_Entrada_Detalhe_Novo::view_DistribuicaoCustoDblClick(TObject* Sender) {
  b_ModificaCustoClick(Sender);
}

// Prepares and checks a line just before it is posted, whichever path posts it. Rounding comes
// first so that the checks see the amount that will be stored.
void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoBeforePost(TDataSet& d) {
  // A line is money to the cent, as the table keeps it: the grid, its
  // footer and the totals read the same value the table stores.
  TField* valor = d.FieldByName("VALOR");
  // A null amount stays null rather than becoming zero, so the line checks can tell the two apart.
  if (!valor->IsNull()) valor->SetValue(Variant(ValorDaTabela(valor->AsFloat())));
  TQuery* n = Nota();
  TF_Nota_Entrada_Detalhe_Custo_Novo* dialogo = F_Nota_Entrada_Detalhe_Custo_Novo;
  TContextoLinhaDistribuicao c;
  c.Empresa = ValorCustos(n, "CODIGO_EMPRESA");
  c.Unificado = ValorOuZero(configuracao_.Valor("PLANO_CONTAS_UNIFICADO")) == 1;
  c.PossuiObjetoCusto = possui_objeto_custo;
  c.Referencia = {NotaReferenciada(), n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()};
  // The focus targets belong to the dialog; null means there is no control to focus.
  c.FocoObjeto = dialogo ? dialogo->DBEdit1 : nullptr;
  c.FocoConta = dialogo ? dialogo->DBEdit3 : nullptr;
  if (c.Unificado) {
    // The line's account is the one the grid's checks read afterwards.
    const TDadosContaEmpenho conta =
        DadosContaEmpenho(ValorCustos(&d, "CODIGO_EMPENHO"), c.Empresa);
    // The account data is captured by value, because the callback runs after this block has ended.
    // When called, it leaves the account's data in the form's own fields.
    c.VerificaConta = [this, conta](double) {
      possui_objeto_custo = conta.PossuiObjetoCusto;
      codigo_conta_contabil_empenho = conta.CodigoContaContabil;
    };
  }
  VerificaLinhaDistribuicao(d, c);
  NotaGeradaImportacao = false;
}

}  // namespace vorta
