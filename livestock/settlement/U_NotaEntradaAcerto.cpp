/*
 * Builds and drives the form that edits one settlement row and the slaughter lots linked to it.
 * The base class creates the controls and binds them to the note detail's DS_Acerto, and the
 * derived class opens the lot query and attaches the handlers. Field edits go to the shared
 * dataset returned by Acerto() and wait there for a save, while lot inserts and deletes run as
 * direct SQL. GravaAntes therefore has to run before a lot is touched, and AbreLotes after it. The
 * handlers dereference F_NotaEntradaDetalhe unchecked, so the note detail must exist before this
 * form is shown.
 */
#include "livestock/settlement/U_NotaEntradaAcerto.h"

#include <string>
#include <vector>

#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_NotaEntrada.h"
#include "livestock/settlement/U_NotaEntradaDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// Set by the constructor, so it refers to the instance built last.
TF_NotaEntradaAcerto* F_NotaEntradaAcerto = nullptr;

namespace {

// ID_ACERTO_LOTE is not a grid column, but B_ExcluirLoteClick needs it to identify the link to
// delete. The aliases LA and AL bring the lot's date, sequence and number next to that key.
const char* const kSqlAcertoLote = R"sql(
SELECT /*PRG# 3337*/ AL.id_acerto_lote, AL.id_acerto, AL.id_lote_abate, LA.data, LA.sequencia, LA.numero_lote
  FROM VORTA_PEC.ACERTO_LOTE AL
  JOIN VORTA_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = AL.ID_LOTE_ABATE
 WHERE AL.id_acerto = :id_acerto
 ORDER BY LA.data, LA.sequencia
)sql";

// The order's lots this settlement does not pay yet; order 0 offers any.
const char* const kSqlLotesLivres = R"sql(
SELECT /*PRG# 3337*/ LA.id_lote_abate "Lote", LA.numero_lote "Número Lote", LA.sequencia "Sequencia",
       LA.DATA "Data", LA.id_ordem_compra_gado "Ordem de Compra"
  FROM VORTA_PEC.LOTE_ABATE LA
 WHERE (:id_ordem_compra_gado = 0 OR LA.id_ordem_compra_gado = :id_ordem_compra_gado)
   AND NOT EXISTS (SELECT 1 FROM VORTA_PEC.ACERTO_LOTE AL
                    WHERE AL.id_lote_abate = LA.id_lote_abate AND AL.id_acerto = :id_acerto)
)sql";

// The key comes from the sequence, so callers bind just the settlement and the lot.
const char* const kSqlInsereLoteEntradaAcerto = R"sql(
INSERT /*PRG# 3337*/ INTO VORTA_PEC.ACERTO_LOTE (id_acerto_lote, id_acerto, id_lote_abate)
VALUES (VORTA_PEC.sq_acerto_lote.nextval, :id_acerto, :id_lote_abate)
)sql";

// Deletes by the link's own key; the lot itself stays in LOTE_ABATE and can be offered again.
const char* const kSqlExcluiLoteEntradaAcerto = R"sql(
DELETE /*PRG# 3337*/ FROM VORTA_PEC.ACERTO_LOTE WHERE id_acerto_lote = :id_acerto_lote
)sql";

// The left join keeps orders whose owner has no matching entity; they show without a producer
// name.
const char* const kSqlPesquisaOrdem = R"sql(
SELECT /*PRG# 3337*/ O.ID_ORDEM_COMPRA_GADO "Número Ordem Compra",
       TO_CHAR(E.CODIGO_ENTIDADE, '000000') || ' - ' || E.NOME "Pecuarista", O.SITUACAO "Situação"
  FROM VORTA_PEC.ORDEM_COMPRA_GADO O
  LEFT JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
)sql";

// Limited to the properties of the entity on the note's header.
const char* const kSqlPesquisaPropriedadeEntradaAcerto = R"sql(
SELECT /*PRG# 3337*/ P.id_propriedade_rural "Propriedade Rural", P.descricao "Descrição",
       P.inscricao_produtor "Inscrição", P.cep "Cep", P.cnpj_propriedade "CNPJ",
       P.endereco || ' ' || P.numero "Endereço", P.telefone "Telefone"
  FROM VORTA_PEC.PROPRIEDADE_RURAL P
 WHERE P.id_entidade = :id_entidade
)sql";

// The order's producer notes; the numbers already listed are bound after
// it, one parameter each.
const char* const kSqlPesquisaNFP = R"sql(
SELECT /*PRG# 3337*/ N.numero_nota_fiscal_produtor "NFP", N.data_emissao "Data Emissão",
       N.valor_total "Valor Total", N.valor_icms "Valor ICMS"
  FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
 WHERE N.id_ordem_compra_gado = :id_ordem_compra_gado
)sql";

// Splits the comma-separated note field into trimmed numbers and drops empty pieces. "12, 15" has
// size 6: the first pass cuts at 2 and yields "12", the second starts at 3, finds no comma and
// yields "15", then inicio becomes 7 and the loop ends. Empty text gives an empty vector.
std::vector<std::string> NumerosListados(const std::string& texto) {
  std::vector<std::string> numeros;
  size_t inicio = 0;
  while (inicio <= texto.size()) {
    size_t fim = texto.find(',', inicio);
    if (fim == std::string::npos) fim = texto.size();
    const std::string n = Trim(texto.substr(inicio, fim - inicio));
    if (!n.empty()) numeros.push_back(n);
    inicio = fim + 1;
  }
  return numeros;
}

}  // namespace

TCF_NotaEntradaAcerto::TCF_NotaEntradaAcerto(TComponent* owner) : TF_DetailGrid5(owner) {
  Caption = "Detalhes do Acerto";
  // Without a note detail the source is null and the controls are created unbound.
  TDataSource* fonte = F_NotaEntradaDetalhe ? F_NotaEntradaDetalhe->DS_Acerto : nullptr;
  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  TabSheet1 = Pagina(this, "TabSheet1", PageControl1, "G&eral");
  TabSheet2 = Pagina(this, "TabSheet2", PageControl1, "&Lotes");
  // Creates an edit bound to one column and, when rotulo is not empty, its label named "lbl" plus
  // the edit's name. DBEdit5, DBEdit9 and DBEdit10 pass an empty rotulo because their labels are
  // kept in members, to be renamed or hidden later.
  auto campo = [&](TDBEdit*& e, const char* nome, const char* coluna, const char* rotulo,
                   TWinControl* pai) {
    e = CampoDB(this, nome, pai, fonte, coluna);
    if (*rotulo) RotuloDe(this, std::string("lbl") + nome, e, rotulo);
  };
  campo(DBEditData, "DBEditData", "DATA", "Data", TabSheet1);
  campo(DBEditUsuario, "DBEditUsuario", "USUARIO", "Usuário", TabSheet1);
  DBEditData->ReadOnly = DBEditUsuario->ReadOnly = true;
  campo(DBEdit1, "DBEdit1", "ID_ORDEM_COMPRA_GADO", "Ordem de Compra", TabSheet1);
  campo(DBEdit2, "DBEdit2", "ID_PROPRIEDADE_RURAL", "Propriedade Rural", TabSheet1);
  // Filled by DBEdit2Exit from the chosen property.
  DBEditDescricao = TextoDB(this, "DBEditDescricao", TabSheet1, fonte, "DESCRICAO");
  campo(DBEdit3, "DBEdit3", "ICMS_ORIGEM", "Despesas Acessorias - Adicional de Custo", TabSheet1);
  campo(DBEdit4, "DBEdit4", "VALOR_BRUTO", "Subtotal", TabSheet1);
  campo(DBEdit5, "DBEdit5", "VALOR_FUNRURAL", "", TabSheet1);
  LabelFunrural = RotuloDe(this, "LabelFunrural", DBEdit5, "Funrural");
  campo(DBEdit6, "DBEdit6", "VALOR_ADIANTAMENTO", "Adiantamento", TabSheet1);
  campo(DBEdit7, "DBEdit7", "VALOR_LIQUIDO", "Total Líquido", TabSheet1);
  campo(DBEdit8, "DBEdit8", "NOTA_FISCAL_PRODUTOR", "Nota Fiscal do Produtor", TabSheet1);
  campo(DBEdit9, "DBEdit9", "ALIQUOTA_FUNRURAL", "", TabSheet1);
  LabelAliquota = RotuloDe(this, "LabelAliquota", DBEdit9, "Alíquota Funrural");
  campo(DBEdit10, "DBEdit10", "VALOR_DESPESAS", "", TabSheet1);
  LabelDespesa = RotuloDe(this, "LabelDespesa", DBEdit10, "Despesa");
  GroupBox1 = Grupo(this, "GroupBox1", TabSheet1, "&Demonstrativo de Crédito de ICMS - Gado");
  campo(DBEdit11, "DBEdit11", "DATA_ICMS", "Data", GroupBox1);
  campo(DBEdit12, "DBEdit12", "ESPECIE_ICMS", "Espécie", GroupBox1);
  campo(DBEdit13, "DBEdit13", "CIDADE_ICMS", "Município", GroupBox1);
  SpeedButtonOrdem = Botao(this, "SpeedButtonOrdem", TabSheet1, "", "Pesquisa Ordem de Compra");
  SpeedButtonPropriedade =
      Botao(this, "SpeedButtonPropriedade", TabSheet1, "", "Pesquisa Propriedade Rural");
  SpeedButtonNFP = Botao(this, "SpeedButtonNFP", TabSheet1, "", "Pesquisa Nota Fiscal do Produtor");
  SpeedButtonLimpaNFP =
      Botao(this, "SpeedButtonLimpaNFP", TabSheet1, "", "Limpa Nota Fiscal do Produtor");
  LigaF3(DBEdit1, SpeedButtonOrdem);
  LigaF3(DBEdit2, SpeedButtonPropriedade);
  LigaF3(DBEdit8, SpeedButtonNFP);
  DBGrid1 = make<TDBGrid>(this, "DBGrid1", TabSheet2);
  // Lots change through the two buttons below, which write to the table directly, so the grid
  // takes no typing.
  DBGrid1->ReadOnly = true;
  B_IncluirLote = Botao(this, "B_IncluirLote", TabSheet2, "Incluir Lote");
  B_ExcluirLote = Botao(this, "B_ExcluirLote", TabSheet2, "Excluir Lote");
  VisualizadadosReais1 =
      ItemMenu(this, PopupMenu1, "VisualizadadosReais1", "Visualiza dados Reais", "Ctrl+Shift+F12");
  VisualizadadosReais1->Visible = false;
  FirstTabField = DBEdit1;
}

TF_NotaEntradaAcerto::TF_NotaEntradaAcerto(TComponent* owner) : TCF_NotaEntradaAcerto(owner) {
  F_NotaEntradaAcerto = this;
  Q_AcertoLote = QueryDaTela(this, "Q_AcertoLote", kSqlAcertoLote);
  DS_AcertoLote = FonteDe(this, "DS_AcertoLote", Q_AcertoLote);
  DBGrid1->SetDataSource(DS_AcertoLote);
  for (auto [campo, titulo] :
       {std::pair{"ID_LOTE_ABATE", "Lote"}, std::pair{"NUMERO_LOTE", "Número Lote"},
        std::pair{"SEQUENCIA", "Sequencia"}, std::pair{"DATA", "Data"}})
    DBGrid1->AddColumn(campo)->Title.Caption = titulo;
  B_IncluirLote->OnClick = [this](TObject* s) { B_IncluirLoteClick(s); };
  B_ExcluirLote->OnClick = [this](TObject* s) { B_ExcluirLoteClick(s); };
  SpeedButtonOrdem->OnClick = [this](TObject* s) { SpeedButtonOrdemClick(s); };
  SpeedButtonPropriedade->OnClick = [this](TObject* s) { SpeedButtonPropriedadeClick(s); };
  SpeedButtonNFP->OnClick = [this](TObject* s) { SpeedButtonNFPClick(s); };
  // Clears the whole list of producer notes, not just the last one. The dataset must be in edit or
  // insert state before a field is written, hence the check that the other handlers repeat.
  SpeedButtonLimpaNFP->OnClick = [this](TObject*) {
    if (!Acerto()->Editing()) Acerto()->Edit();
    Acerto()->FieldByName("NOTA_FISCAL_PRODUTOR")->Clear();
  };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  VisualizadadosReais1->OnClick = [this](TObject* s) { VisualizadadosReais1Click(s); };
}

// The dataset belongs to the note detail; this form borrows it and never opens or closes it.
TQuery* TF_NotaEntradaAcerto::Acerto() const { return F_NotaEntradaDetalhe->Q_Acerto; }

// Viewing a record takes the same path as changing it.
void TF_NotaEntradaAcerto::ConsultaRegistro(TQuery* Query) { AlteraRegistro(Query); }

void TF_NotaEntradaAcerto::FormShow(TObject* Sender) {
  TCF_NotaEntradaAcerto::FormShow(Sender);
  // The advance can be typed while the row is not in dsEdit, as during an insert, and is locked
  // when an existing settlement is being changed.
  DBEdit6->SetEnabled(Acerto()->State() != dsEdit);
  DBEdit2->SetEnabled(false);
  SpeedButtonPropriedade->SetEnabled(false);
  AbreLotes();
  PageControl1->SetActivePage(TabSheet1);
  // The tax's name comes from the parameters query of F_NotaEntrada, which must be open by now. A
  // description of "Funrural" gives the captions "Funrural" and "Alíquota Funrural".
  const std::string funrural =
      F_NotaEntrada->Q_Parametros->FieldByName("DESCRICAO_FUNRURAL")->AsString();
  LabelFunrural->Caption = funrural;
  LabelAliquota->Caption = "Alíquota " + funrural;
}

// Rebinds the query to the current settlement and reopens it. Inserts and deletes bypass
// Q_AcertoLote, so the grid would keep showing the old rows without this call.
void TF_NotaEntradaAcerto::AbreLotes() {
  Q_AcertoLote->Close();
  Q_AcertoLote->ParamByName("id_acerto").SetValue(Acerto()->FieldByName("ID_ACERTO")->AsVariant());
  Q_AcertoLote->Open();
}

void TF_NotaEntradaAcerto::GravaAntes() {
  // Outside edit and insert nothing is pending, so there is nothing to save.
  if (!Acerto()->Editing()) return;
  GravaTransacao();
  // Returns the row to edit so that the user can go on typing after the save.
  Acerto()->Edit();
}

void TF_NotaEntradaAcerto::B_IncluirLoteClick(TObject*) {
  // Saved before the search opens, so the settlement stays written even when the user then picks
  // no lot.
  GravaAntes();
  // A blank order becomes 0 through ValorOuZero, which makes the query offer lots of any order;
  // order 57 would restrict the list to lots of order 57.
  const Variant lote = F_PesquisaGlobal5->Open(
      kSqlLotesLivres, 1, "", pgWordSearch, 1, 1,
      {{"id_ordem_compra_gado",
        Variant(ValorOuZero(Acerto()->FieldByName("ID_ORDEM_COMPRA_GADO")->Value()))},
       {"id_acerto", Acerto()->FieldByName("ID_ACERTO")->AsVariant()}});
  if (lote.IsNull()) return;
  ExecutaSQL(
      kSqlInsereLoteEntradaAcerto,
      {{"id_acerto", Acerto()->FieldByName("ID_ACERTO")->AsVariant()}, {"id_lote_abate", lote}});
  AbreLotes();
}

void TF_NotaEntradaAcerto::B_ExcluirLoteClick(TObject*) {
  if (Q_AcertoLote->IsEmpty()) return;
  // Asked before GravaAntes, so answering No leaves both the settlement and its lots untouched.
  if (MessageDlg("Deseja excluir o registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  GravaAntes();
  ExecutaSQL(kSqlExcluiLoteEntradaAcerto,
             {{"id_acerto_lote", Q_AcertoLote->FieldByName("ID_ACERTO_LOTE")->AsVariant()}});
  AbreLotes();
}

void TF_NotaEntradaAcerto::SpeedButtonOrdemClick(TObject*) {
  const Variant ordem = F_PesquisaGlobal5->Open(kSqlPesquisaOrdem, 1, "", pgWordSearch, 1, 1);
  // A cancelled search returns null and leaves the current order in place, without starting an
  // edit.
  if (ordem.IsNull()) return;
  if (!Acerto()->Editing()) Acerto()->Edit();
  Acerto()->FieldByName("ID_ORDEM_COMPRA_GADO")->SetValue(ordem);
}

void TF_NotaEntradaAcerto::SpeedButtonPropriedadeClick(TObject*) {
  const Variant p = F_PesquisaGlobal5->Open(
      kSqlPesquisaPropriedadeEntradaAcerto, 1, "", pgWordSearch, 1, 1,
      {{"id_entidade", F_NotaEntrada->MainTable->FieldByName("ID_ENTIDADE")->AsVariant()}});
  if (p.IsNull()) return;
  if (!Acerto()->Editing()) Acerto()->Edit();
  Acerto()->FieldByName("ID_PROPRIEDADE_RURAL")->SetValue(p);
  // Setting the field from code does not fire the edit's exit event, so the description is
  // refreshed by calling the handler directly.
  DBEdit2Exit(DBEdit2);
}

// Copies the property's description into the settlement row. A null or zero property returns early
// and leaves the present description as it is.
void TF_NotaEntradaAcerto::DBEdit2Exit(TObject*) {
  const double id = ValorOuZero(Acerto()->FieldByName("ID_PROPRIEDADE_RURAL")->Value());
  if (id == 0) return;
  if (!Acerto()->Editing()) Acerto()->Edit();
  Acerto()
      ->FieldByName("DESCRICAO")
      ->SetValue(BuscaValorCampo("VORTA_PEC.PROPRIEDADE_RURAL", "DESCRICAO", "ID_PROPRIEDADE_RURAL",
                                 Variant(id)));
}

// Appends one producer note of the order to the comma-separated field, hiding the ones already
// listed from the search.
void TF_NotaEntradaAcerto::SpeedButtonNFPClick(TObject*) {
  const std::string atual = Trim(Acerto()->FieldByName("NOTA_FISCAL_PRODUTOR")->AsString());
  const std::vector<std::string> listados = NumerosListados(atual);
  std::string sql = kSqlPesquisaNFP;
  std::vector<std::pair<std::string, Variant>> params = {
      {"id_ordem_compra_gado", Acerto()->FieldByName("ID_ORDEM_COMPRA_GADO")->AsVariant()}};
  // An empty list must skip this clause, since NOT IN () is not valid SQL. For "12, 15" it becomes
  // NOT IN (:nfp1, :nfp2), with the numbers bound as parameters rather than pasted into the text.
  if (!listados.empty()) {
    std::string marcas;
    for (size_t i = 0; i < listados.size(); ++i) {
      const std::string nome = "nfp" + std::to_string(i + 1);
      marcas += (i ? ", :" : ":") + nome;
      params.push_back({nome, Variant(listados[i])});
    }
    // Extends the WHERE clause that ends kSqlPesquisaNFP; anything placed after that clause, such
    // as an ORDER BY, would break the combined statement.
    sql += "   AND TO_CHAR(N.numero_nota_fiscal_produtor) NOT IN (" + marcas + ")\n";
  }
  const Variant nota = F_PesquisaGlobal5->Open(sql, 1, "", pgWordSearch, 1, 1, params);
  if (nota.IsNull()) return;
  if (!Acerto()->Editing()) Acerto()->Edit();
  // Formatted without decimals or thousands separators, because a comma inside a number would be
  // split by NumerosListados. Picking 20 with "12, 15" listed stores "12, 15, 20".
  const std::string numero = FormatFloat("0", nota.AsFloat());
  Acerto()
      ->FieldByName("NOTA_FISCAL_PRODUTOR")
      ->SetValue(Variant(atual.empty() ? numero : atual + ", " + numero));
}

// The settlement's real figures: shown or hidden for a supervisor who
// confirms with the right to release settlements, each use written to the
// audit log.
void TF_NotaEntradaAcerto::VisualizadadosReais1Click(TObject*) {
  if (!ConfirmaSupervisorAcerto(this, "LIBERAR_ACERTO", "Visualiza dados Reais")) return;
  // DBEdit9 alone decides the new state and the other three controls follow it, so the rate, the
  // expense and their labels appear and disappear together.
  const bool mostra = !DBEdit9->Visible();
  for (TControl* c :
       std::initializer_list<TControl*>{LabelAliquota, DBEdit9, LabelDespesa, DBEdit10})
    c->SetVisible(mostra);
}

}  // namespace vorta
