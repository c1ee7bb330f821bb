/*
 * Runs the dialog for the freight payment of a romaneio, working on the current row of MainTable
 * and on two child lists, components and instalments, loaded by that row's id. The constructor
 * builds controls and queries, FormShow loads the lists and brings the enabled states into line
 * with the row, and exit handlers then keep payment type, advance, bank and CNPJ fields
 * consistent. Adding or changing a child row first stores the payment, then hands the list to a
 * small dialog whose posts pass the BeforePost checks here. FormClose compares stored totals with
 * the contract value and can refuse to close.
 */
#include "invoicing/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"

#include <cmath>

#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTransacao.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/U_Faturamento_Detalhe_RomaneioCompPagFrete.h"
#include "invoicing/U_Faturamento_Detalhe_RomaneioInfoPagPrazo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The label joins code and text under the alias DESCRICAO, the name the lookup uses as its
// ListField, while CODIGO alone goes into the payment row.
constexpr const char* kSqlTipoPagamento = R"sql(
SELECT CODIGO, CODIGO || ' - ' || DESCRICAO DESCRICAO
  FROM VORTA_FIS.V_TIPO_PAGAMENTO_FRETE ORDER BY CODIGO
)sql";

constexpr const char* kSqlAntecipacaoParcela = R"sql(
SELECT CODIGO, DESCRICAO FROM VORTA_FIS.V_ANTECIPACAO_PARCELA
 ORDER BY CODIGO
)sql";

constexpr const char* kSqlTipoComponente = R"sql(
SELECT CODIGO, CODIGO || ' - ' || DESCRICAO DESCRICAO
  FROM VORTA_FIS.V_TIPO_COMPONENTE_FRETE ORDER BY CODIGO
)sql";

// The outer join keeps a component in the list even when its type is not in the view;
// DESCRICAO_TIPO is then null. The alias also keeps the type's text apart from the component's own
// DESCRICAO, which CC.* brings in.
constexpr const char* kSqlComponentes = R"sql(
SELECT CC.*, T.DESCRICAO DESCRICAO_TIPO
  FROM VORTA_FIS.ROM_COMPONENTES_PAG_FRETE CC, VORTA_FIS.V_TIPO_COMPONENTE_FRETE T
 WHERE CC.ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE
   AND T.CODIGO (+) = CC.TIPO_COMPONENTE
 ORDER BY CC.ID_ROM_COMPONENTES_PAG_FRETE
)sql";

constexpr const char* kSqlInsereComponente = R"sql(
INSERT INTO VORTA_FIS.ROM_COMPONENTES_PAG_FRETE (ID_ROM_COMPONENTES_PAG_FRETE,
       ID_ROMANEIO_PAGAMENTO_FRETE, TIPO_COMPONENTE, VALOR_COMPONENTE, DESCRICAO)
VALUES (:ID_ROM_COMPONENTES_PAG_FRETE, :ID_ROMANEIO_PAGAMENTO_FRETE, :TIPO_COMPONENTE,
        :VALOR_COMPONENTE, :DESCRICAO)
)sql";

// The OLD_ parameter carries the key as it was before the edit. The payment id is not in the SET
// list, so an edit cannot move a component to another payment.
constexpr const char* kSqlAlteraComponente = R"sql(
UPDATE VORTA_FIS.ROM_COMPONENTES_PAG_FRETE
   SET TIPO_COMPONENTE = :TIPO_COMPONENTE, VALOR_COMPONENTE = :VALOR_COMPONENTE,
       DESCRICAO = :DESCRICAO
 WHERE ID_ROM_COMPONENTES_PAG_FRETE = :OLD_ID_ROM_COMPONENTES_PAG_FRETE
)sql";

constexpr const char* kSqlExcluiComponente = R"sql(
DELETE FROM VORTA_FIS.ROM_COMPONENTES_PAG_FRETE
 WHERE ID_ROM_COMPONENTES_PAG_FRETE = :OLD_ID_ROM_COMPONENTES_PAG_FRETE
)sql";

// The id breaks ties between instalments due on the same day, so their order stays the same from
// one opening to the next.
constexpr const char* kSqlParcelas = R"sql(
SELECT PP.* FROM VORTA_FIS.ROMANEIO_PAGAMENTO_PRAZO PP
 WHERE PP.ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE
 ORDER BY PP.DATA_VENCIMENTO, PP.ID_ROMANEIO_PAGAMENTO_PRAZO
)sql";

// TRUNC drops the time of day, so stored due dates are whole days and can be compared as such in
// kSqlParcelaPosterior.
constexpr const char* kSqlInsereParcela = R"sql(
INSERT INTO VORTA_FIS.ROMANEIO_PAGAMENTO_PRAZO (ID_ROMANEIO_PAGAMENTO_PRAZO,
       ID_ROMANEIO_PAGAMENTO_FRETE, DATA_VENCIMENTO, VALOR_PARCELA)
VALUES (:ID_ROMANEIO_PAGAMENTO_PRAZO, :ID_ROMANEIO_PAGAMENTO_FRETE, TRUNC(:DATA_VENCIMENTO),
        :VALOR_PARCELA)
)sql";

constexpr const char* kSqlAlteraParcela = R"sql(
UPDATE VORTA_FIS.ROMANEIO_PAGAMENTO_PRAZO
   SET DATA_VENCIMENTO = TRUNC(:DATA_VENCIMENTO), VALOR_PARCELA = :VALOR_PARCELA
 WHERE ID_ROMANEIO_PAGAMENTO_PRAZO = :OLD_ID_ROMANEIO_PAGAMENTO_PRAZO
)sql";

constexpr const char* kSqlExcluiParcela = R"sql(
DELETE FROM VORTA_FIS.ROMANEIO_PAGAMENTO_PRAZO
 WHERE ID_ROMANEIO_PAGAMENTO_PRAZO = :OLD_ID_ROMANEIO_PAGAMENTO_PRAZO
)sql";

// Gives 0 while the payment row has not been inserted yet, which is how FormClose tells a new
// payment from a stored one.
constexpr const char* kSqlPagamentoGravado = R"sql(
SELECT COUNT(1) FROM VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE
 WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :ID
)sql";

// NVL counts a component without a value as 0. Over no rows at all SUM gives null rather than 0.
constexpr const char* kSqlTotalComponentes = R"sql(
SELECT sum(nvl(cc.valor_componente,0)) FROM VORTA_FIS.ROM_COMPONENTES_PAG_FRETE cc
 WHERE cc.ID_ROMANEIO_PAGAMENTO_FRETE = :ID
)sql";

constexpr const char* kSqlQuantidadeParcelas = R"sql(
SELECT count(1) FROM VORTA_FIS.ROMANEIO_PAGAMENTO_PRAZO cc
 WHERE cc.ID_ROMANEIO_PAGAMENTO_FRETE = :ID
)sql";

constexpr const char* kSqlTotalParcelas = R"sql(
SELECT sum(nvl(cc.valor_parcela,0)) FROM VORTA_FIS.ROMANEIO_PAGAMENTO_PRAZO cc
 WHERE cc.ID_ROMANEIO_PAGAMENTO_FRETE = :ID
)sql";

constexpr const char* kSqlBanco = R"sql(
SELECT NOME FROM VORTA_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO_BANCO
)sql";

constexpr const char* kSqlEntidade = R"sql(
SELECT FANTASIA FROM VORTA_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID_ENTIDADE
)sql";

constexpr const char* kSqlPesquisaBanco = R"sql(
SELECT CODIGO_BANCO "Código", NOME "Nome" FROM VORTA_FIN.BANCO ORDER BY CODIGO_BANCO
)sql";

constexpr const char* kSqlPesquisaEntidade = R"sql(
SELECT ID_ENTIDADE "Código", NOME "Nome", FANTASIA "Nome Fantasia" FROM VORTA_VEN.ENTIDADE
 ORDER BY ID_ENTIDADE
)sql";

// An instalment due after this one's date (the instalments come in order).
constexpr const char* kSqlParcelaPosterior = R"sql(
SELECT COUNT(1) FROM VORTA_FIS.ROMANEIO_PAGAMENTO_PRAZO PP
 WHERE PP.ID_ROMANEIO_PAGAMENTO_FRETE = :ID
   AND PP.ID_ROMANEIO_PAGAMENTO_PRAZO <> :PRAZO
   AND PP.DATA_VENCIMENTO > TRUNC(:DATA)
)sql";

// A text of blanks only counts as empty too, so "  " in a bank field does not block the CNPJ.
bool Vazio(TField* f) { return f->IsNull() || Trim(f->AsString()).empty(); }

// Enabled state and colour change together, so a locked field also looks locked.
void Cor(TControl* c, bool habilitado) {
  c->SetEnabled(habilitado);
  c->Color = habilitado ? clWindow : clMenu;
}

}  // namespace

TF_Faturamento_Detalhe_RomaneioPagamentoFrete::TF_Faturamento_Detalhe_RomaneioPagamentoFrete(
    TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Detalhes Pagamento de Frete";
  auto* romaneio = dynamic_cast<TF_Faturamento_Detalhe_Romaneio*>(owner);
  TDataSource* ds = romaneio ? romaneio->DS_PagamentoFrete : nullptr;
  auto rotulo = [this](const char* nome, const char* texto) {
    make<TLabel>(this, nome, this)->Caption = texto;
  };
  // Used for the fields of the payment row. Without a romaneio as owner ds is null and the edit is
  // created but left unbound.
  auto edit = [this, ds](const char* nome, const char* campo) {
    auto* e = make<TDBEdit>(this, nome, this);
    if (ds) e->bind(ds, campo);
    return e;
  };
  auto botao = [this](const char* nome, TWinControl* pai, TNotifyEvent clique) {
    auto* b = make<TSpeedButton>(this, nome, pai);
    b->OnClick = std::move(clique);
    return b;
  };
  // Creates a query and its data source as a pair, handing the source back through the reference.
  // Skipping the first letter of the name derives the source's name: "Q_TipoPagamento" gives "DS"
  // + "_TipoPagamento", that is "DS_TipoPagamento".
  auto lista = [this](const char* nome, const char* sql, TDataSource*& fonte) {
    TQuery* q = QueryDaTela(this, nome, sql);
    fonte = FonteDe(this, std::string("DS") + (nome + 1), q);
    return q;
  };

  // These sources must exist before the lookups below take them as ListSource. DS_TipoComponente
  // is not used by a control here; the component dialog reads it from its owner.
  Q_TipoPagamento = lista("Q_TipoPagamento", kSqlTipoPagamento, DS_TipoPagamento);
  Q_AntecipacaoParcela =
      lista("Q_AntecipacaoParcela", kSqlAntecipacaoParcela, DS_AntecipacaoParcela);
  Q_TipoComponente = lista("Q_TipoComponente", kSqlTipoComponente, DS_TipoComponente);

  rotulo("lblResponsavel", "Responsável Pagamento");
  DBEdit_Responsavel = edit("DBEdit_Responsavel", "ID_RESPONSAVEL_PAGAMENTO");
  DBEdit_Responsavel->OnExit = [this](TObject* s) { DBEdit_ResponsavelExit(s); };
  B_PesquisaEntidade =
      botao("B_PesquisaEntidade", this, [this](TObject* s) { B_PesquisaEntidadeClick(s); });
  // Not bound to the payment row: the name is looked up in the entity table by
  // DBEdit_ResponsavelExit, which writes it here as plain text.
  Edit_NomeResponsavel = make<TEdit>(this, "Edit_NomeResponsavel", this);
  Edit_NomeResponsavel->ReadOnly = true;
  rotulo("lblTipoPagamento", "Tipo Pagamento");
  DBLookup_TipoPagamento = make<TDBLookupComboBox>(this, "DBLookup_TipoPagamento", this);
  if (ds) DBLookup_TipoPagamento->bind(ds, "TIPO_PAGAMENTO");
  DBLookup_TipoPagamento->ListSource = DS_TipoPagamento;
  DBLookup_TipoPagamento->KeyField = "CODIGO";
  DBLookup_TipoPagamento->ListField = "DESCRICAO";
  // Both events are wired so that a pick from the list takes effect at once and a change made with
  // the keyboard does so on leaving the field.
  DBLookup_TipoPagamento->OnCloseUp = [this](TObject* s) { TipoPagamentoChange(s); };
  DBLookup_TipoPagamento->OnExit = [this](TObject* s) { TipoPagamentoChange(s); };
  rotulo("lblValorTotalFrete", "Valor Total do Frete");
  DBEdit_ValorTotalFrete = edit("DBEdit_ValorTotalFrete", "VALOR_TOTAL_FRETE");
  rotulo("lblCNPJ", "CNPJ da IPEF");
  DBEdit_CNPJ = edit("DBEdit_CNPJ", "CNPJ_EPEF");
  // The configured CNPJ mask the romaneio screen read, as the toll voucher's.
  if (romaneio) DBEdit_CNPJ->EditMask = romaneio->MASK_CNPJ;
  DBEdit_CNPJ->OnExit = [this](TObject* s) { DBEdit_CNPJExit(s); };
  rotulo("lblBanco", "Banco");
  DBEdit_Banco = edit("DBEdit_Banco", "CODIGO_BANCO");
  DBEdit_Banco->OnExit = [this](TObject* s) { DBEdit_BancoExit(s); };
  B_PesquisaBanco = botao("B_PesquisaBanco", this, [this](TObject* s) { B_PesquisaBancoClick(s); });
  DBEdit_NomeBanco = edit("DBEdit_NomeBanco", "NOME_BANCO");
  DBEdit_NomeBanco->ReadOnly = true;
  rotulo("lblAgencia", "Agencia");
  DBEdit_Agencia = edit("DBEdit_Agencia", "AGENCIA");
  DBEdit_Agencia->OnExit = [this](TObject* s) { DadosBancariosExit(s); };
  DBEdit_DigitoAgencia = edit("DBEdit_DigitoAgencia", "DIGITO_AGENCIA");
  DBEdit_DigitoAgencia->OnExit = [this](TObject* s) { DadosBancariosExit(s); };
  rotulo("lblChavePix", "Chave PIX");
  DBEdit_ChavePix = edit("DBEdit_ChavePix", "CHAVE_PIX");
  rotulo("lblValorContrato", "Valor Contrato");
  DBEdit_ValorContrato = edit("DBEdit_ValorContrato", "VALOR_CONTRATO");
  rotulo("lblValorAdiantamento", "Valor Adiantamento");
  DBEdit_ValorAdiantamento = edit("DBEdit_ValorAdiantamento", "VALOR_ADIANTAMENTO");
  DBEdit_ValorAdiantamento->OnExit = [this](TObject* s) { DBEdit_ValorAdiantamentoExit(s); };
  auto marca = [this, ds](const char* nome, const char* campo, const char* texto) {
    auto* c = make<TcxDBCheckBox>(this, nome, this);
    c->Caption = texto;
    if (ds) c->bind(ds, campo);
    return c;
  };
  chkAltoDesempenho = marca("chkAltoDesempenho", "TRANSPORTE_ALTO_DESEMPENHO",
                            "Operação de Transporte de Alto Desempenho");
  chkPermiteAnteciparAdiantamento =
      marca("chkPermiteAnteciparAdiantamento", "PERMITE_ANTECIPAR_ADIANTAMENTO",
            "Permite antecipar o Adiantamento");
  DBLookup_AntecipacaoParcela = make<TDBLookupComboBox>(this, "DBLookup_AntecipacaoParcela", this);
  if (ds) DBLookup_AntecipacaoParcela->bind(ds, "ANTECIPACAO_PARCELA");
  DBLookup_AntecipacaoParcela->ListSource = DS_AntecipacaoParcela;
  DBLookup_AntecipacaoParcela->KeyField = "CODIGO";
  DBLookup_AntecipacaoParcela->ListField = "DESCRICAO";

  Q_Componentes = QueryDaTela(this, "Q_Componentes", kSqlComponentes);
  UPD_Componentes = AtualizacaoDaQuery(this, "UPD_Componentes", Q_Componentes,
                                       {.InsertSQL = kSqlInsereComponente,
                                        .ModifySQL = kSqlAlteraComponente,
                                        .DeleteSQL = kSqlExcluiComponente});
  // Fills both keys as the row begins. Id() is read when the event fires, not while the
  // constructor runs, so the component gets the payment that is current at that moment.
  Q_Componentes->OnNewRecord = [this](TDataSet& d) {
    d.FieldByName("ID_ROM_COMPONENTES_PAG_FRETE")
        ->SetValue(Variant(ProximoSequencial("VORTA_FIS.SQ_ROM_COMPONENTES_PAG_FRETE")));
    d.FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE")->SetValue(Variant(Id()));
  };
  Q_Componentes->BeforePost = [this](TDataSet& d) { Q_ComponentesBeforePost(d); };
  DS_Componentes = FonteDe(this, "DS_Componentes", Q_Componentes);

  Q_Parcelas = QueryDaTela(this, "Q_Parcelas", kSqlParcelas);
  UPD_Parcelas = AtualizacaoDaQuery(this, "UPD_Parcelas", Q_Parcelas,
                                    {.InsertSQL = kSqlInsereParcela,
                                     .ModifySQL = kSqlAlteraParcela,
                                     .DeleteSQL = kSqlExcluiParcela});
  // The instalment's own id has to be set before posting: Q_ParcelasBeforePost uses it to leave
  // the row itself out of the date comparison, and in SQL a comparison with a null id would match
  // no row, so no later instalment would be found.
  Q_Parcelas->OnNewRecord = [this](TDataSet& d) {
    d.FieldByName("ID_ROMANEIO_PAGAMENTO_PRAZO")
        ->SetValue(Variant(ProximoSequencial("VORTA_FIS.SQ_ROMANEIO_PAGAMENTO_PRAZO")));
    d.FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE")->SetValue(Variant(Id()));
  };
  Q_Parcelas->BeforePost = [this](TDataSet& d) { Q_ParcelasBeforePost(d); };
  DS_Parcelas = FonteDe(this, "DS_Parcelas", Q_Parcelas);

  pgcPagamento = make<TPageControl>(this, "pgcPagamento", this);
  tbsComponentes = make<TTabSheet>(this, "tbsComponentes", pgcPagamento);
  tbsComponentes->Caption = "Componentes do Pagamento do Frete";
  tbsPrazo = make<TTabSheet>(this, "tbsPrazo", pgcPagamento);
  tbsPrazo->Caption = "Informações do Pagamento a Prazo";
  // Builds a grid with one table view and the given field and title pairs as columns. Editing in
  // the grid is switched off, so rows change through the detail dialogs opened by the buttons or a
  // double click.
  auto grade = [this](const char* nome, TTabSheet* pagina, TDataSource* fonte,
                      std::initializer_list<std::pair<const char*, const char*>> colunas) {
    auto* grid = make<TcxGrid>(this, nome, pagina);
    auto* view = make<TcxGridDBTableView>(this, std::string(nome) + "DBTableView1");
    view->DataController.SetDataSource(fonte);
    view->OptionsData.Editing = false;
    for (const auto& [campo, titulo] : colunas) {
      TcxGridDBColumn* c = view->CreateColumn();
      c->DataBinding.FieldName = campo;
      c->Caption = titulo;
    }
    grid->AddLevel(view);
    return std::pair{grid, view};
  };
  std::tie(cxGridComponentes, cxGridComponentesDBTableView1) =
      grade("cxGridComponentes", tbsComponentes, DS_Componentes,
            {{"DESCRICAO_TIPO", "Tipo"}, {"VALOR_COMPONENTE", "Valor"}});
  B_AddCompPag =
      botao("B_AddCompPag", tbsComponentes, [this](TObject* s) { B_AddCompPagClick(s); });
  B_ModPagFrete =
      botao("B_ModPagFrete", tbsComponentes, [this](TObject* s) { B_ModPagFreteClick(s); });
  B_ExcluiPagFrete =
      botao("B_ExcluiPagFrete", tbsComponentes, [this](TObject* s) { B_ExcluiPagFreteClick(s); });
  cxGridComponentesDBTableView1->OnDblClick = [this](TObject* s) { B_ModPagFreteClick(s); };
  std::tie(cxGridPrazo, cxGridPrazoDBTableView1) =
      grade("cxGridPrazo", tbsPrazo, DS_Parcelas,
            {{"DATA_VENCIMENTO", "Data Vencimento"}, {"VALOR_PARCELA", "Valor Parcela"}});
  B_AddInfoPrazo =
      botao("B_AddInfoPrazo", tbsPrazo, [this](TObject* s) { B_AddInfoPrazoClick(s); });
  B_ModPagPrazo = botao("B_ModPagPrazo", tbsPrazo, [this](TObject* s) { B_ModPagPrazoClick(s); });
  B_ExcluiPagPrazo =
      botao("B_ExcluiPagPrazo", tbsPrazo, [this](TObject* s) { B_ExcluiPagPrazoClick(s); });
  cxGridPrazoDBTableView1->OnDblClick = [this](TObject* s) { B_ModPagPrazoClick(s); };

  FirstTabField = DBEdit_Responsavel;
}

// Needs MainTable to be set; FormClose, which allows for a missing table, tests it before calling.
double TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Id() const {
  return ValorOuZero(MainTable->FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE")->Value());
}

// Tested before many of the automatic field changes below, so that opening the dialog or moving
// through its controls on a browsed row does not try to write to it.
bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Editando() const {
  return MainTable->Editing();
}

// Reloads both child lists for the current payment. It runs on show, after each child dialog and
// after a failed removal of instalments; closing the queries first lets the new parameter take
// effect and drops rows held from before.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::AbreListas() {
  for (TQuery* q : {Q_Componentes, Q_Parcelas}) {
    q->Close();
    q->ParamByName("ID_ROMANEIO_PAGAMENTO_FRETE").SetValue(Variant(Id()));
    q->Open();
  }
  for (TQuery* q : {Q_Componentes, Q_Parcelas}) {
    const char* campo = q == Q_Componentes ? "VALOR_COMPONENTE" : "VALOR_PARCELA";
    // Set after Open, once the fields can be looked up. The format shows grouped thousands and two
    // decimals, so 1234.5 appears as 1,234.50 with the separators of the locale.
    q->FieldByName(campo)->DisplayFormat = ",0.00";
  }
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  for (TQuery* q : {Q_TipoPagamento, Q_AntecipacaoParcela, Q_TipoComponente}) {
    q->Close();
    q->Open();
  }
  // Only a filled id is looked up, to show the name beside it. The exit handler is called directly
  // because no focus change has happened yet.
  if (!MainTable->FieldByName("ID_RESPONSAVEL_PAGAMENTO")->IsNull())
    DBEdit_ResponsavelExit(DBEdit_Responsavel);
  // Must come before TipoPagamentoChange, which looks at whether Q_Parcelas holds instalments of
  // this payment.
  AbreListas();
  TipoPagamentoChange(DBLookup_TipoPagamento);
  // Running this before DBEdit_CNPJExit settles the enabled state of the bank fields. The second
  // call to HabilitaBanco, inside that handler, then sees no change from disabled to enabled and
  // does not pull the focus to the bank on opening.
  HabilitaBanco();
  DBEdit_CNPJExit(DBEdit_CNPJ);
  // Comes last because DBEdit_CNPJExit may just have emptied the bank fields, and that decides
  // whether the CNPJ can be edited.
  HabilitaCNPJ();
}

// The contract must be covered by the stored components, and instalments
// plus the advance; a refusal keeps the dialog open with the row in edit.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormClose(TObject* Sender,
                                                              TCloseAction& Action) {
  // Without MainTable the id is 0, and the && below stops before a query runs.
  const Variant id(MainTable ? Id() : 0.0);
  auto soma = [&](const char* sql) { return AbreQuery(sql, {{"ID", id}})->Fields(0)->AsFloat(); };
  // A payment never saved leaves nothing to compare: the clerk may drop it.
  const bool gravado = MainTable && soma(kSqlPagamentoGravado) > 0;
  // A close that has already been cancelled is not checked again.
  if (gravado && Action != caNone) {
    // The totals come from the database, while contract value, type and advance come from the row
    // as it stands in the form, unsaved changes included.
    const double componentes = soma(kSqlTotalComponentes);
    const double contrato = ValorOuZero(MainTable->FieldByName("VALOR_CONTRATO")->Value());
    const bool prazo = ValorOuZero(MainTable->FieldByName("TIPO_PAGAMENTO")->Value()) == 1;
    std::string erro;
    // Allows one cent of difference, and the 1e-9 keeps binary rounding from turning exactly one
    // cent into a refusal. With a contract of 1000.00, components of 999.99 pass and 999.98 are
    // refused.
    if (std::fabs(componentes - contrato) > 0.01 + 1e-9) {
      erro =
          "O Valor Total dos Componentes deve ser igual ao Valor do Contrato. Por favor, "
          "verifique!";
    } else if (prazo) {
      const double parcelas = soma(kSqlQuantidadeParcelas);
      const double total = soma(kSqlTotalParcelas);
      const double adiantamento =
          ValorOuZero(MainTable->FieldByName("VALOR_ADIANTAMENTO")->Value());
      // With a contract of 1000.00 and an advance of 200.00, two instalments of 400.00 pass: 800 +
      // 200 - 1000 is 0. Without an instalment the close is refused even if the advance alone
      // covers the contract.
      if (parcelas < 1)
        erro =
            "Quando o Tipo Pagamento for a Prazo é Necessário ter Pelo Menos uma Parcela. Por "
            "favor, verifique!";
      else if (std::fabs(total + adiantamento - contrato) > 0.01 + 1e-9)
        erro =
            "Quando o Tipo Pagamento for a Prazo é Necessário que a Somatória do Valor Parcelas "
            "mais o Adiantamento ser igual ao Valor do Contrato. Por favor, verifique!";
    }
    if (!erro.empty()) {
      MessageDlg(erro, mtError, {mbOK});
      // Puts a browsed row back into edit so the values can be corrected straight away.
      if (!Editando()) MainTable->Edit();
      // Cancels the close, and the return keeps the base class's closing work from running.
      Action = caNone;
      return;
    }
  }
  TF_DetailGrid5::FormClose(Sender, Action);
}

// Brings the dialog into line with the payment type: 1 is payment in instalments, and 0 has
// neither instalments nor advance. Called on show as well as on a pick, so it must also cope with
// a row that already agrees with its type.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::TipoPagamentoChange(TObject*) {
  TField* tipo = MainTable->FieldByName("TIPO_PAGAMENTO");
  // On close-up the pick is still in the lookup only.
  if (DBLookup_TipoPagamento->DataLink().Modified())
    DBLookup_TipoPagamento->DataLink().UpdateRecord();
  // Read after the flush above, so the new pick counts. A null type hides the instalment tab and
  // locks the advance, but the clean-up below skips it, because an unset type is not the same as
  // type 0.
  const bool prazo = ValorOuZero(tipo->Value()) == 1 && !tipo->IsNull();
  tbsPrazo->TabVisible = prazo;
  DBEdit_ValorAdiantamento->ReadOnly = !prazo;
  if (!tipo->IsNull() && ValorOuZero(tipo->Value()) == 0 && Editando()) {
    if (Q_Parcelas->Active() && !Q_Parcelas->IsEmpty()) {
      if (MessageDlg("Deseja realmente Mudar o Tipo Pagamento? Pois Existe Lançamentos de "
                     "Parcela. Se Continuar Será Apagada.",
                     mtConfirmation, {mbYes, mbNo}) == mrYes) {
        // All instalments go, or none: a half-cleared plan would be neither cash nor term.
        try {
          NaTransacao(*Q_Parcelas->Database(), [this] {
            // The loop has no step of its own: each Delete shortens the list and leaves another
            // row current, until the list is empty. ApplyUpdates then sends the deletions inside
            // the same transaction.
            for (Q_Parcelas->First(); !Q_Parcelas->IsEmpty();) Q_Parcelas->Delete();
            Q_Parcelas->ApplyUpdates();
          });
        } catch (...) {
          // Reloading brings back the stored instalments in place of the deletions that did not go
          // through; the error then goes on to the caller.
          AbreListas();
          throw;
        }
        // The cached changes are marked as done only once the transaction has succeeded. Earlier,
        // a failure would leave the cache claiming deletions the database had undone.
        Q_Parcelas->CommitUpdates();
      } else {
        // Answering no returns the type to 1, and the instalments stay.
        tipo->SetValue(Variant(1));
      }
    }
    // The type is read again because the answer may have changed it. Moving from 1 to 0 with an
    // advance of 200, yes sets the advance to 0, while no leaves type 1 and the 200 untouched.
    if (ValorOuZero(tipo->Value()) == 0 &&
        ValorOuZero(MainTable->FieldByName("VALOR_ADIANTAMENTO")->Value()) > 0)
      MainTable->FieldByName("VALOR_ADIANTAMENTO")->SetValue(Variant(0.0));
    // Repeats the settings made above, since they were based on the type before the question was
    // answered.
    tbsPrazo->TabVisible = ValorOuZero(tipo->Value()) == 1;
    DBEdit_ValorAdiantamento->ReadOnly = ValorOuZero(tipo->Value()) != 1;
  }
  // The advance may just have been cleared, so the permission that depends on it is brought up to
  // date, without moving the focus.
  HabilitaAntecipacao(false);
}

// Permission to anticipate the advance makes sense only with an advance above 0. Without one the
// box is disabled and, if the row is in edit, a ticked permission is cleared. With foca set, the
// focus moves to the box only when this call has just enabled it, so leaving an unchanged advance
// does not disturb the tab order.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaAntecipacao(bool foca) {
  const bool antes = chkPermiteAnteciparAdiantamento->Enabled();
  const bool habilita = ValorOuZero(MainTable->FieldByName("VALOR_ADIANTAMENTO")->Value()) > 0;
  chkPermiteAnteciparAdiantamento->SetEnabled(habilita);
  TField* permite = MainTable->FieldByName("PERMITE_ANTECIPAR_ADIANTAMENTO");
  if (!habilita && ValorOuZero(permite->Value()) == 1 && Editando()) permite->SetValue(Variant(0));
  if (foca && habilita && !antes && chkPermiteAnteciparAdiantamento->CanFocus())
    chkPermiteAnteciparAdiantamento->SetFocus();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEdit_ValorAdiantamentoExit(TObject*) {
  HabilitaAntecipacao(true);
}

// The CNPJ and the bank details exclude each other. The CNPJ is open only while bank, agency and
// agency digit are all empty; one filled field is enough to lock it.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaCNPJ() {
  const bool semBanco = Vazio(MainTable->FieldByName("CODIGO_BANCO")) &&
                        Vazio(MainTable->FieldByName("AGENCIA")) &&
                        Vazio(MainTable->FieldByName("DIGITO_AGENCIA"));
  Cor(DBEdit_CNPJ, semBanco);
}

// The counterpart of HabilitaCNPJ: bank fields and search button are open only while the CNPJ is
// empty. Returns true only when this call has just opened them, which DBEdit_CNPJExit uses to
// decide on moving the focus.
bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaBanco() {
  const bool antes = DBEdit_Banco->Enabled();
  const bool semCNPJ = Vazio(MainTable->FieldByName("CNPJ_EPEF"));
  for (TControl* c : std::initializer_list<TControl*>{DBEdit_Banco, DBEdit_Agencia,
                                                      DBEdit_DigitoAgencia, B_PesquisaBanco})
    Cor(c, semCNPJ);
  return semCNPJ && !antes;
}

// The field just left wins: if it is filled, the CNPJ is cleared. Leaving an empty field clears
// nothing but still refreshes the CNPJ's state, as it may have been the last bank field holding a
// value.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DadosBancariosExit(TObject* Sender) {
  if (Editando()) {
    auto* edit = dynamic_cast<TDBEdit*>(Sender);
    if (edit && edit->Field() && !Vazio(edit->Field()) &&
        !Vazio(MainTable->FieldByName("CNPJ_EPEF")))
      MainTable->FieldByName("CNPJ_EPEF")->SetValue(Variant());
  }
  HabilitaCNPJ();
}

// Here the CNPJ wins: when both sides are filled, bank, bank name, agency and digit are emptied
// together, so no name is left without its code. After the CNPJ is cleared, the bank fields open
// again and the focus goes to the bank.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEdit_CNPJExit(TObject*) {
  if (Editando() && !Vazio(MainTable->FieldByName("CNPJ_EPEF")) &&
      (!Vazio(MainTable->FieldByName("CODIGO_BANCO")) ||
       !Vazio(MainTable->FieldByName("AGENCIA")) ||
       !Vazio(MainTable->FieldByName("DIGITO_AGENCIA")))) {
    for (const char* campo : {"CODIGO_BANCO", "NOME_BANCO", "AGENCIA", "DIGITO_AGENCIA"})
      MainTable->FieldByName(campo)->SetValue(Variant());
  }
  if (HabilitaBanco() && DBEdit_Banco->CanFocus()) DBEdit_Banco->SetFocus();
}

// Keeps NOME_BANCO in step with the code. An empty code clears the name, an unknown one clears
// both fields and is refused, and a known one copies the name into the payment row.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEdit_BancoExit(TObject* Sender) {
  TField* banco = MainTable->FieldByName("CODIGO_BANCO");
  if (Vazio(banco)) {
    if (Editando()) MainTable->FieldByName("NOME_BANCO")->SetValue(Variant());
  } else {
    auto q = AbreQuery(kSqlBanco, {{"CODIGO_BANCO", banco->Value()}});
    if (q->IsEmpty()) {
      banco->SetValue(Variant());
      MainTable->FieldByName("NOME_BANCO")->SetValue(Variant());
      // The fields are cleared before the refusal, and the line after this block counts on Recusa
      // not returning, since it reads a name from the query result.
      Recusa("Banco não encontrado. Por favor, verifique!", mtError, DBEdit_Banco);
    }
    MainTable->FieldByName("NOME_BANCO")->SetValue(q->FieldByName("NOME")->Value());
  }
  DadosBancariosExit(Sender);
}

// Looks up the trade name of the paying entity for display. An unknown id brings a message, the
// focus back to the field and, in edit, an emptied id; unlike the bank check it then simply
// returns.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEdit_ResponsavelExit(TObject*) {
  TField* entidade = MainTable->FieldByName("ID_RESPONSAVEL_PAGAMENTO");
  if (Vazio(entidade)) {
    Edit_NomeResponsavel->SetText("");
    return;
  }
  auto q = AbreQuery(kSqlEntidade, {{"ID_ENTIDADE", entidade->Value()}});
  if (q->IsEmpty()) {
    MessageDlg("Entidade não encontrada. Por favor, verifique!", mtError, {mbOK});
    if (DBEdit_Responsavel->CanFocus()) DBEdit_Responsavel->SetFocus();
    if (Editando()) entidade->SetValue(Variant());
    Edit_NomeResponsavel->SetText("");
    return;
  }
  Edit_NomeResponsavel->SetText(q->FieldByName("FANTASIA")->AsString());
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_PesquisaBancoClick(TObject*) {
  Variant codigo = PesquisaGlobal2(kSqlPesquisaBanco, 1, pgWordSearch, 1, 2);
  if (codigo.IsNull()) return;
  if (!Editando()) MainTable->Edit();
  MainTable->FieldByName("CODIGO_BANCO")->SetValue(codigo);
  // A value set from code does not pass through the control's exit event, so the handler is called
  // directly to fetch the name and apply the rule against the CNPJ.
  DBEdit_BancoExit(DBEdit_Banco);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_PesquisaEntidadeClick(TObject*) {
  Variant codigo = PesquisaGlobal2(kSqlPesquisaEntidade, 1, pgWordSearch, 1, 2);
  if (codigo.IsNull()) return;
  if (!Editando()) MainTable->Edit();
  MainTable->FieldByName("ID_RESPONSAVEL_PAGAMENTO")->SetValue(codigo);
  DBEdit_ResponsavelExit(DBEdit_Responsavel);
}

// Components and instalments hang on a stored payment.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::GravaPagamento() {
  // A row not in edit has no pending changes to store.
  if (!Editando()) return;
  Grava();
  // Returns the row to edit, so the user can go on changing the payment once the child dialog
  // closes.
  MainTable->Edit();
}

// The payment is stored before the new component, which refers to it by id. The inner block
// destroys the dialog, and with it the controls bound to Q_Componentes, before AbreListas closes
// that query. The reload also fetches DESCRICAO_TIPO, which comes from the join and is not filled
// in on a new row.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_AddCompPagClick(TObject*) {
  GravaPagamento();
  {
    Owned<TF_Faturamento_Detalhe_RomaneioCompPagFrete> f(
        make<TF_Faturamento_Detalhe_RomaneioCompPagFrete>(this));
    f->NovoRegistro(Q_Componentes);
  }
  AbreListas();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ModPagFreteClick(TObject*) {
  // A double click on an empty grid also ends up here and does nothing.
  if (Q_Componentes->IsEmpty()) return;
  GravaPagamento();
  {
    Owned<TF_Faturamento_Detalhe_RomaneioCompPagFrete> f(
        make<TF_Faturamento_Detalhe_RomaneioCompPagFrete>(this));
    f->AlteraRegistro(Q_Componentes);
  }
  AbreListas();
}

// Unlike adding and changing, deleting does not store the payment first; pending changes to it
// stay in edit.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ExcluiPagFreteClick(TObject*) {
  if (Q_Componentes->IsEmpty()) return;
  {
    Owned<TF_Faturamento_Detalhe_RomaneioCompPagFrete> f(
        make<TF_Faturamento_Detalhe_RomaneioCompPagFrete>(this));
    f->ExcluiRegistro(Q_Componentes);
  }
  AbreListas();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_AddInfoPrazoClick(TObject*) {
  GravaPagamento();
  {
    Owned<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo> f(
        make<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo>(this));
    f->NovoRegistro(Q_Parcelas);
  }
  // Reloading also puts the new instalment in its place by due date.
  AbreListas();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ModPagPrazoClick(TObject*) {
  if (Q_Parcelas->IsEmpty()) return;
  GravaPagamento();
  {
    Owned<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo> f(
        make<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo>(this));
    f->AlteraRegistro(Q_Parcelas);
  }
  AbreListas();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ExcluiPagPrazoClick(TObject*) {
  if (Q_Parcelas->IsEmpty()) return;
  {
    Owned<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo> f(
        make<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo>(this));
    f->ExcluiRegistro(Q_Parcelas);
  }
  AbreListas();
}

// Runs before each post of a component. The description is required for type "99" alone, the same
// code that makes it editable in the component dialog; the comparison is made on text.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_ComponentesBeforePost(TDataSet& ds) {
  auto recusa = [](const char* texto) { Recusa(texto, mtError); };
  if (Vazio(ds.FieldByName("TIPO_COMPONENTE")))
    recusa("É necessário informar o Tipo do Componente. Por favor, verifique!");
  if (ds.FieldByName("VALOR_COMPONENTE")->IsNull())
    recusa("É necessário informar o Valor do Componente. Por favor, verifique!");
  if (ds.FieldByName("TIPO_COMPONENTE")->AsString() == "99" && Vazio(ds.FieldByName("DESCRICAO")))
    recusa("É necessário informar a Descrição. Por favor, verifique!");
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_ParcelasBeforePost(TDataSet& ds) {
  auto recusa = [](const char* texto) { Recusa(texto, mtError); };
  TField* vencimento = ds.FieldByName("DATA_VENCIMENTO");
  TField* valor = ds.FieldByName("VALOR_PARCELA");
  if (vencimento->IsNull())
    recusa("É necessário informar a Data de Vencimento. Por favor, verifique!");
  if (valor->IsNull()) recusa("É necessário informar o Valor Parcela. Por favor, verifique!");
  // Reached with a value present, since null is refused just above. Zero is refused along with
  // negative values.
  if (valor->AsFloat() <= 0)
    recusa("O Valor Parcela deve ser maior que Zero. Por favor, verifique!");
  // The order of dates is checked only for a new row or a changed day. Take instalments due on 10
  // and 20 March: correcting only the amount of the first must not be refused because the second
  // is later. The whole part of a date value is the day, so floor ignores a different time of day.
  const bool nova =
      ds.State() == dsInsert || vencimento->OldValue().IsNull() ||
      std::floor(vencimento->OldValue().AsFloat()) != std::floor(vencimento->AsFloat());
  if (nova && Id() > 0) {
    // Looks for another stored instalment of this payment with a later due date. With 10 and 20
    // March stored, a new one for 15 March is refused because of the 20th, while 25 March passes.
    // The row's own id is excluded so that its stored date does not count against it.
    auto posterior = AbreQuery(kSqlParcelaPosterior,
                               {{"ID", Variant(Id())},
                                {"PRAZO", ds.FieldByName("ID_ROMANEIO_PAGAMENTO_PRAZO")->Value()},
                                {"DATA", vencimento->Value()}});
    if (posterior->Fields(0)->AsFloat() > 0)
      recusa(
          "A Data de Vencimento da Parcela precisa ser Maior que o Vencimento Anterior. Por "
          "favor, verifique!");
  }
}

}  // namespace vorta
