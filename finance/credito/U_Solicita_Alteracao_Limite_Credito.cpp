/*
 * Lists the credit limit requests of a period, for one client or for all, and hands creation,
 * change and deletion to a detail form that works on the same dataset, MainTable. Consulta is the
 * one place that fills the list: it reads the filter fields, sets the parameters and reopens the
 * query. Showing the form, searching and adding a request all pass through it. The SQL for writing
 * sits in UPD_MainTable, since the list is a join. On show, the company's parameters and the
 * user's permission decide whether the form stays open.
 */
#include "finance/credito/U_Solicita_Alteracao_Limite_Credito.h"

#include <string>

#include "finance/credito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Menus.h"

namespace vorta {

// Points to the form built last; the constructor sets it and the destructor clears it.
TF_Solicita_Alteracao_Limite_Credito* F_Solicita_Alteracao_Limite_Credito = nullptr;

namespace {

// The end day of the period is included whatever the time of the request.
constexpr const char* kSqlSolicitacoes = R"sql(
SELECT /*PRG# 9086*/ L.ID_LIMITE_SOLICITACAO, L.CODIGO_CLIENTE, L.DATA, L.USUARIO,
       L.VALOR_SOLICITADO, L.MOTIVO, L.SITUACAO, L.ORIGEM, L.DATA_SITUACAO, L.VALOR_ANTERIOR,
       L.VALOR_APROVADO, L.VALOR_RECOMENDADO, L.OBSERVACAO, L.SEQUENCIAL_SITUACAO_CLIENTE,
       L.SITUACAO_APROVADA, L.DATA_APROVACAO, L.USUARIO_APROVACAO,
       DECODE(L.SITUACAO, 'P', 'Pendente', 'E', 'Em Avaliação', 'A', 'Aprovada', 'C', 'Recusada')
         Info_Situacao,
       DECODE(L.ORIGEM, 'MA', 'Manual', 'TE', 'Telemarketing', 'EN', 'Entidade Novo',
              'ES', 'Entidade Solicitação', 'PD', 'Pedido Desktop', 'PW', 'Pedido Web',
              'FC', 'Perfil Cliente') ORIGEM_SOLICITACAO,
       C.TIPO_PESSOA, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA
  FROM VORTA_FIN.LIMITE_SOLICITACAO L, VORTA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE = L.CODIGO_CLIENTE
AND    C.CODIGO_CLIENTE = decode(:codigo_cliente,0,c.codigo_cliente,:codigo_cliente)
AND    L.DATA BETWEEN :DATA_INICIO AND :DATA_FINAL + 1
 ORDER BY L.DATA
)sql";

// Writes only the columns of a request. The approval columns are left out and so start without a
// value from here, and the client's columns belong to the joined table.
constexpr const char* kSqlInsere = R"sql(
INSERT /*PRG# 9086*/ INTO VORTA_FIN.LIMITE_SOLICITACAO
  (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, MOTIVO, VALOR_SOLICITADO, SITUACAO, ORIGEM)
VALUES
  (:ID_LIMITE_SOLICITACAO, :CODIGO_CLIENTE, :DATA, :USUARIO, :MOTIVO, :VALOR_SOLICITADO,
   :SITUACAO, :ORIGEM)
)sql";

// Only the reason and the amount can change; status, origin, user and date stay as they were
// inserted. The OLD_ prefix binds the key the row had when it was read, so the right row is found
// even if the field was changed in memory.
constexpr const char* kSqlAltera = R"sql(
UPDATE /*PRG# 9086*/ VORTA_FIN.LIMITE_SOLICITACAO
   SET MOTIVO = :MOTIVO, VALOR_SOLICITADO = :VALOR_SOLICITADO
 WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO
)sql";

constexpr const char* kSqlExclui = R"sql(
DELETE /*PRG# 9086*/ FROM VORTA_FIN.LIMITE_SOLICITACAO
 WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO
)sql";

// The outer join keeps the company's row when the user has no permission row; SOLICITAR_CREDITO
// then comes back null. That lets FormShow tell a company without credit control from a user
// without permission.
constexpr const char* kSqlPermissao = R"sql(
SELECT P.ATIVAR_CONTROLE_ANALI_CREDITO, AC.SOLICITAR_CREDITO
  FROM VORTA_VEN.PARAMETROS P, VORTA_VEN.PERMISSAO_ANALISE_CREDITO AC
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND AC.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA
   AND AC.USUARIO(+) = :USUARIO
)sql";

}  // namespace

TF_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito(TComponent* owner)
    : TF_EntryGrid5(owner) {
  Caption = "Solicitação de Limite de Crédito";
  Tag = 9086;
  F_Solicita_Alteracao_Limite_Credito = this;
  MainTable->SQL.SetText(kSqlSolicitacoes);
  // With cached updates, posted changes stay in the dataset until they are applied, and the three
  // statements of UPD_MainTable then write them. The query joins two tables and computes columns,
  // so it cannot serve as the target of the writes itself.
  MainTable->CachedUpdates = true;
  UPD_MainTable->InsertSQL.SetText(kSqlInsere);
  UPD_MainTable->ModifySQL.SetText(kSqlAltera);
  UPD_MainTable->DeleteSQL.SetText(kSqlExclui);
  MainTable->UpdateObject = UPD_MainTable;
  // The formats are set after opening because FieldByName needs the fields of the open query. This
  // lambda takes the event, so MainTableAfterOpen has to be called from it.
  MainTable->AfterOpen = [this](TDataSet& d) {
    for (const char* c : {"VALOR_SOLICITADO", "VALOR_APROVADO"})
      d.FieldByName(c)->DisplayFormat = "###,###,##0.00";
    MainTableAfterOpen(d);
  };
  // Fills what the user does not type. The id is drawn from the sequence as soon as the record is
  // created, so an abandoned record leaves a gap in the numbers. The date comes from the server,
  // which keeps requests from different workstations in one order.
  MainTable->OnNewRecord = [](TDataSet& d) {
    d.FieldByName("ID_LIMITE_SOLICITACAO")
        ->SetAsFloat(ProximoSequencial("VORTA_FIN.SQ_LIMITE_SOLICITACAO"));
    d.FieldByName("DATA")->SetAsDateTime(DataHoraServidor());
    d.FieldByName("USUARIO")->SetAsString(UsuarioAtual());
    d.FieldByName("SITUACAO")->SetAsString("P");
    // The description is computed by the query's DECODE, which does not run for a row added in
    // memory, so it is set by hand. It must be the same word as in the DECODE, because the grid's
    // colouring compares this text.
    d.FieldByName("INFO_SITUACAO")->SetAsString("Pendente");
    d.FieldByName("ORIGEM")->SetAsString("MA");
  };

  Panel1 = Painel(this, "Panel1", this, alTop);
  edtDataInicial = make<TcxDateEdit>(this, "edtDataInicial", Panel1);
  RotuloDe(this, "lblPeriodo", edtDataInicial, "Período");
  edtDataFinal = make<TcxDateEdit>(this, "edtDataFinal", Panel1);
  RotuloDe(this, "lblA", edtDataFinal, "a");
  edtCliente = make<TEdit>(this, "edtCliente", Panel1);
  RotuloDe(this, "lblEdtCliente", edtCliente, "Cliente");
  edtCliente->OnExit = [this](TObject* s) { edtClienteExit(s); };
  b_cliente = Botao(this, "b_cliente", Panel1, "", "Pesquisa Cliente");
  b_cliente->OnClick = [this](TObject* s) { b_clienteClick(s); };
  LigaF3(edtCliente, b_cliente);
  lblCliente = Rotulo(this, "lblCliente", Panel1, "< Todos >");

  TcxGridDBBandedTableView* v =
      GradeBandas(this, "cxGrid1", this, DS_MainTable, &cxGrid1, "cxGrid1DBBandedTableView1");
  // The grid is for reading only; changes go through the detail form, which a double click opens
  // by way of B_Altera.
  v->OptionsData.Editing = false;
  v->Bands = {{"Solicitação"}, {"Aprovação"}};
  Coluna(v, "ID_LIMITE_SOLICITACAO", "ID");
  Coluna(v, "ORIGEM_SOLICITACAO", "Origem");
  Coluna(v, "CODIGO_CLIENTE", "Código Cliente");
  Coluna(v, "RAZAO_SOCIAL", "Razão Social");
  Coluna(v, "DATA", "Data");
  Coluna(v, "USUARIO", "Usuário");
  Coluna(v, "MOTIVO", "Motivo");
  Coluna(v, "VALOR_SOLICITADO", "Valor");
  // The last argument places the column in band 1, "Aprovação". Valor, Data and Usuário appear in
  // both bands, and only the band tells the requested figures from the approved ones.
  Coluna(v, "VALOR_APROVADO", "Valor", 1);
  Coluna(v, "DATA_APROVACAO", "Data", 1);
  Coluna(v, "USUARIO_APROVACAO", "Usuário", 1);
  Coluna(v, "INFO_SITUACAO", "Situação", 1);
  v->OnDblClick = [this](TObject*) { B_Altera->Click(); };
  // Pending requests in red; the selected row white on dark blue.
  v->OnCustomDrawCell = [v](TcxGridDBTableView*, int row, TcxGridDBColumn*, TcxCellStyle& style,
                            bool&) {
    // The selected row is tested first, so a pending request shows white text while selected and
    // red otherwise. TColor keeps red in the lowest byte, so the value means red 10, green 36 and
    // blue 106.
    if (row == v->FocusedRowIndex()) {
      style.Color = TColor(10 | (36 << 8) | (106 << 16));
      style.TextColor = clWhite;
    } else if (v->CellText(row, v->GetColumnByFieldName("INFO_SITUACAO")) == "Pendente") {
      style.TextColor = clRed;
    }
  };
  cxGridBandTV = v;
  cxGridTV = v;

  B_Filtro->SetVisible(false);
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  Novo1->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
  Localiza1 = ItemMenu(this, PopupMenu1, "Localiza1", "&Localiza", "F9",
                       [this](TObject* s) { B_LocalizaClick(s); });

  // Both ends start at today, so the first query on show lists only today's requests.
  edtDataInicial->SetText(DateToStr(DateOf(Now())));
  edtDataFinal->SetText(DateToStr(DateOf(Now())));
  // The detail form is created once and owned by the application, so it outlives this form and is
  // reused the next time. It must exist before the buttons are used, because their handlers call
  // it without checking the pointer.
  if (!F_Solicita_Alteracao_Limite_Credito_Detalhe)
    make<TF_Solicita_Alteracao_Limite_Credito_Detalhe>(
        &Application(), "F_Solicita_Alteracao_Limite_Credito_Detalhe");
}

TF_Solicita_Alteracao_Limite_Credito::~TF_Solicita_Alteracao_Limite_Credito() {
  // The comparison protects a newer instance: destroying an older form must not clear a pointer
  // that already belongs to another.
  if (F_Solicita_Alteracao_Limite_Credito == this) F_Solicita_Alteracao_Limite_Credito = nullptr;
}

void TF_Solicita_Alteracao_Limite_Credito::Consulta() {
  TDateTime inicio{}, fim{};
  TryStrToDate(Trim(edtDataInicial->Text()), inicio);
  TryStrToDate(Trim(edtDataFinal->Text()), fim);
  MainTable->Close();
  // A blank or non-numeric client becomes 0, and the DECODE in the query then compares the
  // client's code with itself, which selects every client. A code such as 120 is compared as it
  // is.
  MainTable->ParamByName("codigo_cliente").SetAsFloat(StrToFloatDef(Trim(edtCliente->Text()), 0));
  MainTable->ParamByName("DATA_INICIO").SetValue(Variant(inicio));
  // The query adds one day to this date. With 15/03 in both fields it runs from 15/03 at 00:00 to
  // 16/03 at 00:00, so a request made at 17:40 on the 15th is listed.
  MainTable->ParamByName("DATA_FINAL").SetValue(Variant(fim));
  MainTable->Open();
}

// The list is loaded before the permission is checked, so a refused user gets the message over a
// filled form, which then closes. The company's parameter is tested first; the user's permission
// matters only when credit control is active.
void TF_Solicita_Alteracao_Limite_Credito::FormShow(TObject* Sender) {
  TF_EntryGrid5::FormShow(Sender);
  Consulta();
  auto p = AbreQuery(kSqlPermissao, {{"CODIGO_EMPRESA", Variant(EmpresaAtual())},
                                     {"USUARIO", Variant(UsuarioAtual())}});
  std::string recusa;
  if (p->IsEmpty() || NumeroCampo(p.get(), "ATIVAR_CONTROLE_ANALI_CREDITO") == 0)
    recusa =
        "Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de Análise de Crédito\" estiver marcado. Por favor, verifique!";
  else if (NumeroCampo(p.get(), "SOLICITAR_CREDITO") == 0)
    recusa =
        "Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique em Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito.";
  if (recusa.empty()) return;
  MessageDlg(recusa, mtError, {mbOK});
  Close();
}

void TF_Solicita_Alteracao_Limite_Credito::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_EntryGrid5::FormClose(Sender, Action);
  // Nothing stays open while the form is closed; Consulta opens the dataset again on the next
  // show.
  MainTable->Close();
}

void TF_Solicita_Alteracao_Limite_Credito::B_LocalizaClick(TObject*) {
  // F9 starts the search without moving the focus, so the client field's OnExit has not run yet.
  // It is called here so that a code just typed is checked before it is used as a filter.
  if (ActiveControl() == edtCliente) edtClienteExit(edtCliente);
  Consulta();
  edtClienteExit(edtCliente);
}

void TF_Solicita_Alteracao_Limite_Credito::B_NovoClick(TObject*) {
  F_Solicita_Alteracao_Limite_Credito_Detalhe->NovoRegistro(MainTable);
  // Reading the list again brings the client's name and the origin description, which come from
  // the join and the DECODE and are not filled in for a new row. The filters still apply, so a
  // request outside them does not appear.
  B_LocalizaClick(B_Localiza);
}

void TF_Solicita_Alteracao_Limite_Credito::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  // With an empty list there is no current row to hand over, so the detail form is not called;
  // deletion follows the same rule.
  if (!MainTable->IsEmpty()) F_Solicita_Alteracao_Limite_Credito_Detalhe->AlteraRegistro(MainTable);
}

void TF_Solicita_Alteracao_Limite_Credito::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid5::B_ExcluiClick(Sender);
  if (!MainTable->IsEmpty()) F_Solicita_Alteracao_Limite_Credito_Detalhe->ExcluiRegistro(MainTable);
}

void TF_Solicita_Alteracao_Limite_Credito::edtClienteExit(TObject*) {
  const double codigo = StrToFloatDef(Trim(edtCliente->Text()), 0);
  if (codigo == 0) {
    lblCliente->Caption = "< Todos >";
    return;
  }
  const Variant nome =
      BuscaValorCampo("VORTA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", Variant(codigo));
  if (nome.IsNull()) {
    // An unknown code is removed from the field, so it cannot remain there as a filter for the
    // next search.
    edtCliente->Clear();
    lblCliente->Caption = "< Todos >";
    Recusa("Cliente não Cadastrado no Sistema!", mtWarning, edtCliente);
  }
  lblCliente->Caption = nome.AsString();
}

void TF_Solicita_Alteracao_Limite_Credito::b_clienteClick(TObject*) {
  const Variant codigo = PesquisaClienteLimite();
  // A null result means no client was chosen, and the current filter is kept.
  if (codigo.IsNull()) return;
  edtCliente->SetText(NumeroSQL(codigo.AsFloat()));
  // Setting the text from code does not fire OnExit, so the handler is called directly to bring
  // the client's name into the label.
  edtClienteExit(edtCliente);
}

}  // namespace vorta
