// The search of the order list: the controls above the grid, how they
// become conditions of the list's statement, and the aids of the search box.
#include <vector>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDatas.h"
#include "frame/RotinasOperadorPesquisa.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "orders/U_DigitacaoPedido/Comum.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Keys.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

using namespace pedido_lista;

namespace {

// The two client statements differ in the name they show; the code comes first in both, so
// PesquisaCodigo can take either.
constexpr const char* kSqlPesquisaClienteFantasia = R"sql(
SELECT CODIGO_CLIENTE "Código", NOME_FANTAZIA "Nome Fantasia" FROM VORTA_FIN.CLIENTE
)sql";

constexpr const char* kSqlPesquisaClienteRazao = R"sql(
SELECT CODIGO_CLIENTE "Código", RAZAO_SOCIAL "Razão Social" FROM VORTA_FIN.CLIENTE
)sql";

// Offers the teams of the login alone, sorted by description through the column position.
constexpr const char* kSqlPesquisaEquipes = R"sql(
SELECT DISTINCT EV.CODIGO_EQUIPE_VENDA "Código", EV.DESCRICAO "Descrição"
  FROM VORTA_VEN.EQUIPE_VENDA EV, VORTA_VEN.EQUIPE_VENDA_USUARIO EVU
 WHERE EVU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA
   AND EVU.USERNAME = USER
 ORDER BY 2
)sql";

// The row with code 0 offers all regions as a choice. In a UNION the column names come from the
// first SELECT, so the alias in the second one has no effect on the result.
constexpr const char* kSqlPesquisaTodasRegioes = R"sql(
SELECT 0 "Código", '< Todas >' "Nome" FROM DUAL
UNION
SELECT DISTINCT R.SEQUENCIAL_REGIAO_VENDA, R.NOME DESCRICAO
  FROM VORTA_FIN.REGIAO_VENDA R
)sql";

// The same list cut down to the regions given to the login. The row with code 0 is offered here as
// well.
constexpr const char* kSqlPesquisaRegioesDoUsuario = R"sql(
SELECT 0 "Código", '< Todas >' "Nome" FROM DUAL
UNION
SELECT DISTINCT R.SEQUENCIAL_REGIAO_VENDA, R.NOME DESCRICAO
  FROM VORTA_FIN.REGIAO_VENDA R
 WHERE R.SEQUENCIAL_REGIAO_VENDA IN (SELECT SEQUENCIAL_REGIAO_VENDA
                                       FROM VORTA_FIN.REGIAO_USUARIO
                                      WHERE USUARIO = USER)
)sql";

// Finds a description just for a team of the login, so the label stays blank for a team the user
// has no part in.
constexpr const char* kSqlEquipeDoUsuarioPesquisa = R"sql(
SELECT EV.DESCRICAO
  FROM VORTA_VEN.EQUIPE_VENDA EV, VORTA_VEN.EQUIPE_VENDA_USUARIO EVU
 WHERE EVU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA
   AND EVU.USERNAME = USER
   AND EV.CODIGO_EQUIPE_VENDA = :CODIGO
)sql";

constexpr const char* kSqlRegiao = R"sql(
SELECT R.NOME DESCRICAO FROM VORTA_FIN.REGIAO_VENDA R WHERE R.SEQUENCIAL_REGIAO_VENDA = :CODIGO
)sql";

// Takes the same parameter as kSqlRegiao but finds no row for a region the login does not have.
constexpr const char* kSqlRegiaoDoUsuarioPesquisa = R"sql(
SELECT R.NOME DESCRICAO
  FROM VORTA_FIN.REGIAO_VENDA R
 WHERE R.SEQUENCIAL_REGIAO_VENDA = :CODIGO
   AND R.SEQUENCIAL_REGIAO_VENDA IN (SELECT SEQUENCIAL_REGIAO_VENDA
                                       FROM VORTA_FIN.REGIAO_USUARIO
                                      WHERE USUARIO = USER)
)sql";

// The conditions the search writes at the markers; the typed value is
// always the bound :VALOR_PESQUISA, the operator comes from a fixed list.
constexpr const char* kCondicaoData =
    " AND TRUNC(DECODE(:TIPO_DATA, 0, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_FATURAMENTO)) BETWEEN TRUNC(:DATA) AND TRUNC(:DATA_FINAL) ";
// The order numbers are read from a helper table under key 2, which carregaItensPedidos fills
// before it opens the items. A list held in a table is not bound by Oracle's limit on the values
// written inside an IN.
constexpr const char* kCondicaoItens =
    " AND IT.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 2) ";

}  // namespace

// Turns the index of the period box into a first and a last day, both inclusive. The current day
// comes in as an argument, so the result depends on nothing but the arguments. A new entry in the
// box needs its case here at the same index.
PeriodoPedido PeriodoDaLista(int Periodo, TDateTime hoje, TDateTime Data, TDateTime DataFinal) {
  auto D = [](double dias) { return TDateTime(dias); };
  // The time is cut off, and from here on days are added and subtracted as plain numbers.
  double dia = DateOf(hoje);
  // DayOfWeek counts from Sunday; weeks here start on Monday.
  double segunda = dia - ((DayOfWeek(D(dia)) + 5) % 7);
  double primeiro = PrimeiroDiaMes(D(dia));
  switch (Periodo) {
    case 0:
      return {D(dia), D(dia)};
    case 1:
      return {D(dia - 1), D(dia - 1)};
    case 2:
      // This week up to today. On a Wednesday DayOfWeek is 4, (4 + 5) % 7 is 2, and Monday lies
      // two days back; on a Sunday it is 1, giving 6, so Sunday closes the week instead of opening
      // one.
      return {D(segunda), D(dia)};
    case 3:
      // The whole week before, Monday to Sunday, whatever today is.
      return {D(segunda - 7), D(segunda - 1)};
    case 4:
      // The current month up to today, not up to its end.
      return {D(primeiro), D(dia)};
    case 5:
      // The day before the first of this month is the last day of the previous one, whatever its
      // length. On 15 March that is the end of February, and its first day is 1 February; in
      // January the same step falls back into December.
      return {PrimeiroDiaMes(D(primeiro - 1)), D(primeiro - 1)};
    default:
      // The typed dates serve index 6 and also any index without a case, such as -1 when nothing
      // is chosen. They are not put in order: with the first day after the last, the BETWEEN of
      // the date condition matches nothing.
      return {DateOf(Data), DateOf(DataFinal)};
  }
}

// Opens the search window with the statement and puts the chosen code in the search box. A null
// result leaves the box as it was.
void TF_DigitacaoPedido::PesquisaCodigo(const std::string& SQL) {
  Variant codigo = F_PesquisaGlobal5->Open(SQL, 1, "", pgWordSearch, 3, 2);
  if (codigo.IsNull()) return;
  Word_Search->SetText(codigo.AsString());
  // Called by hand because setting the text does not make the box lose the focus, and the name
  // beside it would stay that of the former code.
  Word_SearchExit(Word_Search);
}

// False also while the company query is closed or empty; the trade name is used then.
bool TF_DigitacaoPedido::NomePorRazaoSocial() const {
  return Q_Empresa->Active() && !Q_Empresa->IsEmpty() && Txt(Q_Empresa, "TIPO_NOME_CLIENTE") == "R";
}

void TF_DigitacaoPedido::btnPesquisaClienteClick(TObject*) {
  // Word_SearchExit asks the same question for its label, so the window and the label show the
  // same kind of name.
  PesquisaCodigo(NomePorRazaoSocial() ? kSqlPesquisaClienteRazao : kSqlPesquisaClienteFantasia);
}

void TF_DigitacaoPedido::btnPesquisaEquipeVendasClick(TObject*) {
  PesquisaCodigo(kSqlPesquisaEquipes);
}

void TF_DigitacaoPedido::btnPesquisaRegiaoVendaClick(TObject*) {
  // The rights must be loaded before the next line reads them from Q_VerificaPermissao.
  BuscaPermissaoUsuario();
  bool todas = Num(Q_VerificaPermissao, "VISUALIZAR_PEDIDOS") != 0;
  PesquisaCodigo(todas ? kSqlPesquisaTodasRegioes : kSqlPesquisaRegioesDoUsuario);
}

void TF_DigitacaoPedido::ComboEmpresaCloseUp(TObject* Sender) {
  // Q_Empresa has to stand on the chosen company, since NomePorRazaoSocial reads its current row.
  Q_Empresa->Locate("CODIGO_EMPRESA", Variant(EmpresaEscolhida()));
  B_LocalizaClick(Sender);
  ReabreParametros();
}

void TF_DigitacaoPedido::ComboPeriodoCloseUp(TObject*) {
  // Index 6 has no case in PeriodoDaLista and so takes the typed dates; the two must stay in step.
  // The hidden boxes keep their text, which B_LocalizaClick still converts, so they must hold
  // valid dates for the other periods too.
  bool personalizado = ComboPeriodo->ItemIndex() == 6;
  for (TControl* c : std::vector<TControl*>{Data, lbA, DataFinal}) c->SetVisible(personalizado);
  if (personalizado && Data->CanFocus()) Data->SetFocus();
}

// Disables the period and situation controls while an order or romaneio number is typed, because
// B_LocalizaClick leaves those filters out in that case. Both conditions must stay equal, or the
// screen would show filters that do not act.
void TF_DigitacaoPedido::habilitaFiltros() {
  int campo = ComboCampo->ItemIndex();
  bool habilita =
      !((campo == kNumeroPedido || campo == kRomaneio) && !Trim(Word_Search->Text()).empty());
  for (TControl* c : std::vector<TControl*>{
           lbPeriodo, ComboPeriodo, ComboTipoData, Data, DataFinal, lbA,
           cb_somente_aguardando_liberacao, gbSituacao, cbIncompletos, cbPendentes, cbAprovados,
           cbEmExpedicao, cbFaturados, cbCancelados, cbReprovados, cbExpedidos, cbTodasSituacoes})
    c->SetEnabled(habilita);
}

void TF_DigitacaoPedido::ComboCampoCloseUp(TObject*) {
  // The text is cleared before habilitaFiltros is called below, which therefore finds an empty box
  // and enables the filters again.
  Word_Search->SetText("");
  for (TLabel* l : {lbCliente, lbEquipeVendas, lbRegiaoVenda}) l->Caption.clear();
  int campo = ComboCampo->ItemIndex();
  pnlCliente->SetVisible(campo == kCliente);
  pnlEquipeVendas->SetVisible(campo == kEquipe);
  pnlRegiaoVenda->SetVisible(campo == kRegiao);
  habilitaFiltros();
  ComboOperador->SetItemIndex(3);
  if (Word_Search->CanFocus()) Word_Search->SetFocus();
}

void TF_DigitacaoPedido::Word_SearchChange(TObject*) { habilitaFiltros(); }

void TF_DigitacaoPedido::Word_SearchEnter(TObject*) {
  int campo = ComboCampo->ItemIndex();
  // Loads the rights on entry, so that Word_SearchExit finds them ready when it looks up a region.
  if (campo == kEquipe || campo == kRegiao) BuscaPermissaoUsuario();
}

// Shows the name that belongs to the typed code, for the three fields that have a label. It does
// not search the list.
void TF_DigitacaoPedido::Word_SearchExit(TObject*) {
  std::string texto = Trim(Word_Search->Text());
  switch (ComboCampo->ItemIndex()) {
    case kCliente: {
      if (texto.empty()) {
        lbCliente->Caption.clear();
        break;
      }
      lbCliente->Caption = BuscaValorCampo("VORTA_FIN.CLIENTE",
                                           NomePorRazaoSocial() ? "RAZAO_SOCIAL" : "NOME_FANTAZIA",
                                           "CODIGO_CLIENTE", Variant(texto))
                               .AsString();
      break;
    }
    case kEquipe: {
      // The code is reduced to its digits, as B_LocalizaClick does for the same field, so the
      // label and the search speak of the same team.
      auto q = AbreQuery(kSqlEquipeDoUsuarioPesquisa, {{"CODIGO", Variant(SomenteNumeros(texto))}});
      lbEquipeVendas->Caption = q->IsEmpty() ? "" : q->Fields(0)->AsString();
      break;
    }
    case kRegiao: {
      // Cleared first, so that leaving the box blank does not keep the name of the former region.
      lbRegiaoVenda->Caption.clear();
      if (texto.empty()) break;
      // Rights that were not loaded count as no right, and the lookup then stays within the user's
      // own regions.
      bool todas =
          Q_VerificaPermissao->Active() && Num(Q_VerificaPermissao, "VISUALIZAR_PEDIDOS") != 0;
      auto q =
          AbreQuery(todas ? kSqlRegiao : kSqlRegiaoDoUsuarioPesquisa, {{"CODIGO", Variant(texto)}});
      lbRegiaoVenda->Caption = q->IsEmpty() ? "" : q->Fields(0)->AsString();
      break;
    }
    default:
      break;
  }
}

// Enter and Tab start the search when something is typed. The key itself is not changed.
void TF_DigitacaoPedido::Word_SearchKeyDown(TObject*, Word& Key, TShiftState) {
  if ((Key != VK_RETURN && Key != VK_TAB) || Trim(Word_Search->Text()).empty()) return;
  B_LocalizaClick(Word_Search);
  // Goes straight to the order when the number was searched with "=" and exactly one row came
  // back. The test of ChamadaTelaDetalhe keeps this from happening when that flag is set.
  if (!ChamadaTelaDetalhe && ComboCampo->ItemIndex() == kNumeroPedido &&
      ComboOperador->Text() == "=" && MainTable->RecordCount() == 1)
    B_AlteraClick(Word_Search);
}

void TF_DigitacaoPedido::SituacaoClick(TObject* Sender) {
  // marcando_ is shared with cbTodasSituacoesClick. A box changed by code can fire its own click
  // event, and the flag keeps the two handlers from answering each other.
  if (marcando_) return;
  marcando_ = true;
  auto* caixa = static_cast<TCheckBox*>(Sender);
  bool todas = true;
  for (TCheckBox* c : {cbIncompletos, cbPendentes, cbAprovados, cbEmExpedicao, cbFaturados,
                       cbCancelados, cbReprovados, cbExpedidos})
    todas = todas && c->Checked();
  // Unticking one box clears the "all" box; ticking the last of the eight sets it below. Ticking a
  // box while others are still clear changes nothing here.
  if (!caixa->Checked()) cbTodasSituacoes->SetChecked(false);
  if (todas) cbTodasSituacoes->SetChecked(true);
  marcando_ = false;
}

void TF_DigitacaoPedido::cbTodasSituacoesClick(TObject*) {
  if (marcando_) return;
  marcando_ = true;
  // The eight boxes take the state of the "all" box, ticked or not.
  for (TCheckBox* c : {cbIncompletos, cbPendentes, cbAprovados, cbEmExpedicao, cbFaturados,
                       cbCancelados, cbReprovados, cbExpedidos})
    c->SetChecked(cbTodasSituacoes->Checked());
  marcando_ = false;
}

// Builds the list's statement anew from its original text, writes the chosen conditions at the
// markers, binds the parameters and opens it. The original text is needed at every search, since
// the former one had its markers replaced and still carries its conditions.
void TF_DigitacaoPedido::B_LocalizaClick(TObject* Sender) {
  TF_EntryGrid5::B_LocalizaClick(Sender);
  MainTable->Close();
  MainTable->SQL.SetText(MainTableOriginal);

  // The typed value always travels as a bound parameter; the operator and
  // column come from fixed lists.
  int campo = ComboCampo->ItemIndex();
  std::string valor = Trim(Word_Search->Text());
  if (campo == kEquipe) valor = SomenteNumeros(valor);
  bool pesquisa = !Trim(Word_Search->Text()).empty();
  // One searchable field: its column, the marker where its condition goes, and whether its value
  // is bound as text even for plain comparisons.
  struct Alvo {
    const char* coluna;
    const char* marcador;
    bool texto;
  };
  // Indexed by the position in ComboCampo, so the rows must follow the order of that box and reach
  // up to kRegiao. Order and romaneio numbers have markers of their own; the other fields share
  // one, which is enough as a search writes a single condition.
  const Alvo alvos[] = {{"PEDIDO.NUMERO_PEDIDO", "/*FILTRO_PEDIDO*/", true},
                        {"SEQUENCIAL_CATEGORIA_PEDIDO", "/*FILTRO*/", false},
                        {"ROMANEIO.SEQUENCIAL_ROMANEIO", "/*FILTRO_ROMANEIO*/", false},
                        {"CODIGO_CLIENTE", "/*FILTRO*/", false},
                        {"CGC_CLIENTE", "/*FILTRO*/", true},
                        {"CODIGO_EQUIPE_VENDA", "/*FILTRO*/", false},
                        {"SEQUENCIAL_REGIAO_VENDA", "/*FILTRO*/", false}};
  // Stays null when there is nothing to search, and the binding below relies on that.
  Variant valorPesquisa;
  if (pesquisa && campo >= 0 && campo <= kRegiao) {
    const Alvo& a = alvos[campo];
    const std::string op = ComboOperador->Text();
    const std::string condicao =
        std::string(" AND ") + a.coluna + " " + OperadorSQL(op) + " :VALOR_PESQUISA ";
    // A pattern operator needs text even on a numeric column. For the other operators a numeric
    // column gets a number, so the typed value must be one that StrToFloat can read.
    if (OperadorDePadrao(op) || a.texto)
      valorPesquisa = Variant(ValorDoOperador(op, valor));
    else
      valorPesquisa = Variant(StrToFloat(valor));
    SubstituiNoSQL(MainTable, a.marcador, condicao);
  }

  // An order or romaneio looked up by its number is to be found whatever its date or situation.
  bool ignoraPeriodo = pesquisa && (campo == kNumeroPedido || campo == kRomaneio);
  PeriodoPedido periodo{};
  if (!ignoraPeriodo) {
    SubstituiNoSQL(MainTable, "/*FILTRO_DATA*/", kCondicaoData);
    // "Today" is the server's day, so a workstation with a wrong clock still gets the right
    // period.
    periodo = PeriodoDaLista(ComboPeriodo->ItemIndex(), DataHoraServidor(), StrToDate(Data->Text()),
                             StrToDate(DataFinal->Text()));
    struct Situacao {
      TCheckBox* caixa;
      const char* valor;
    };
    const Situacao situacoes[] = {
        {cbIncompletos, " 'Incompleto' "}, {cbPendentes, " 'Pendente' "},
        {cbExpedidos, " 'Expedido' "},     {cbEmExpedicao, " 'Em Expedição' "},
        {cbAprovados, " 'Aprovado' "},     {cbCancelados, " 'Cancelado' "},
        {cbFaturados, " 'Faturado' "},     {cbReprovados, " 'Reprovado' "}};
    std::string lista;
    int marcadas = 0;
    for (const Situacao& s : situacoes) {
      if (!s.caixa->Checked()) continue;
      // The comma goes before every value but the first: with pending and approved ticked the list
      // reads 'Pendente' , 'Aprovado'.
      if (marcadas++ > 0) lista += ",";
      lista += s.valor;
    }
    // With none ticked the list would be empty and the IN invalid; with all eight it would be of
    // no use. Both cases leave the situation unfiltered. The limit of 7 must grow with the table
    // above.
    if (marcadas >= 1 && marcadas <= 7)
      SubstituiNoSQL(MainTable, "/*FILTRO_SITUACAO*/",
                     " AND (SITUACAO_PED IN ( " + lista + " ) ) ");
  }

  // Values are bound after the last change of the text, because the conditions bring their own
  // parameters with them.
  if (!valorPesquisa.IsNull()) MainTable->ParamByName("VALOR_PESQUISA").SetValue(valorPesquisa);
  // The same flag that decided on the date condition, as these three parameters come with it.
  if (!ignoraPeriodo) {
    MainTable->ParamByName("DATA").SetAsDate(periodo.Inicio);
    MainTable->ParamByName("DATA_FINAL").SetAsDate(periodo.Fim);
    // In the date condition 0 compares the emission date; any other index compares the invoicing
    // date.
    MainTable->ParamByName("TIPO_DATA").SetAsInteger(ComboTipoData->ItemIndex());
  }
  // A tick in a disabled box does not count, so a search by number is not narrowed by a filter the
  // clerk cannot change.
  MainTable->ParamByName("SOMENTE_AGUARDANDO_LIBERACAO")
      .SetAsFloat(cb_somente_aguardando_liberacao->Enabled() &&
                          cb_somente_aguardando_liberacao->Checked()
                      ? 1
                      : 0);
  BuscaPermissaoUsuario();
  MainTable->ParamByName("CONSULTA").SetAsFloat(origem == "CO" ? 1 : 0);
  MainTable->ParamByName("REGIAO_VENDA").SetAsFloat(0);
  MainTable->ParamByName("CODIGO_EQUIPE_VENDA").SetAsFloat(0);
  MainTable->ParamByName("CODIGO_EMPRESA").SetAsFloat(EmpresaEscolhida());
  MainTable->Open();
  MainTable->First();
  AtualizaBotaoCancela();
}

// Loads the items of all the orders in the list with one query: the order keys go into the helper
// table under key 2, and the item statement joins on them. With an empty list the items are just
// closed.
void TF_DigitacaoPedido::carregaItensPedidos() {
  if (MainTable->IsEmpty()) {
    Q_ItemPedido->Close();
    return;
  }
  MainTable->DisableControls();
  // Keys of the former search must go first, or their items would appear with these.
  LimpaClausulaIn(2);
  // Read row by row without moving the cursor: each move would ask the
  // clerk's rights again for the buttons of a row nobody looks at.
  const int pedido = MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Index();
  // Rows are numbered from 1, so the last one is included.
  for (int r = 1, n = MainTable->RecordCount(); r <= n; ++r)
    InsereClausulaIn(2, MainTable->RowValue(r, pedido));
  Q_ItemPedido->Close();
  // Starts from the original text again, since the marker is gone after the first replacement.
  Q_ItemPedido->SQL.SetText(SqlItemPedido);
  SubstituiNoSQL(Q_ItemPedido, "/*FILTRO*/", kCondicaoItens);
  Q_ItemPedido->Open();
  // Set after the opening, when the fields exist. A column the statement does not have is skipped.
  for (const char* campo : {"QUANTIDADE", "PESO_LIQUIDO", "QUANTIDADE_ORIGINAL"})
    if (TField* f = Q_ItemPedido->FindField(campo)) f->DisplayFormat = ",0.000";
  for (const char* campo : {"VALOR_UNITARIO", "VALOR_TOTAL"})
    if (TField* f = Q_ItemPedido->FindField(campo)) f->DisplayFormat = ",0.00";
  // These fields belong to the order list and not to the items.
  for (const char* campo : {"DESCONTO_PROMOCIONAL"})
    if (TField* f = MainTable->FindField(campo)) f->DisplayFormat = ",0.000000";
  for (const char* campo : {"DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "VALOR_FRETE"})
    if (TField* f = MainTable->FindField(campo)) f->DisplayFormat = ",0.00";
  MainTable->First();
  MainTable->EnableControls();
}

// Shows or hides the item level of the grid; the items themselves are loaded by
// carregaItensPedidos.
void TF_DigitacaoPedido::expandeItens(bool expandir) {
  cxGrid1->SetLevelVisible(cxGridItens, expandir);
}

}  // namespace vorta
