/*
 * Edits one credit-limit request in place, in the list's own MainTable, and shows beside it what
 * the client owes and may still buy. A request arrives in one of two ways: the list shows the form
 * on its current row, or DadosCliente inserts the row itself and then shows the form. FormShow
 * sets the locks from the row's state, DBE_CodigoExit copies the client's data into the row, and
 * AbreSituacao refills the credit labels. The same form serves one request after another, so
 * FormClose undoes the locks that FormShow and DadosCliente set.
 */
#include "finance/credito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

#include <string>

#include "finance/credito/U_Solicita_Alteracao_Limite_Credito.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"

namespace vorta {

TF_Solicita_Alteracao_Limite_Credito_Detalhe* F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;

namespace {

constexpr const char* kSqlPesquisaCliente = R"sql(
SELECT /*PRG# 9086*/ C.CODIGO_CLIENTE "Código", C.RAZAO_SOCIAL "Razão Social", C.CGC "CNPJ" FROM VORTA_FIN.CLIENTE C ORDER BY C.RAZAO_SOCIAL
)sql";

constexpr const char* kSqlCliente = R"sql(
  SELECT C.CODIGO_CLIENTE, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA, C.TIPO_PESSOA 
    FROM VORTA_FIN.CLIENTE C
   WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

// The order category's tolerance is a parameter this screen leaves empty.
constexpr const char* kSqlSituacaoCliente = R"sql(
SELECT X.*,
       X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO
         - X.VALOR_DEBITO_PED_EXIBICAO VALOR_DISPONIVEL_EXIBICAO,
       X.VALOR_DEBITO_FINANCEIRO + X.VALOR_DEBITO_PED_EXIBICAO VALOR_DEBITO_TOTAL
  FROM (SELECT NVL(VORTA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0) VALOR_CREDITO_TOTAL,
               NVL(VORTA_FIN.PKG_CLIENTE.VALOR_DEBITO(C.CODIGO_CLIENTE), 0) VALOR_DEBITO_FINANCEIRO,
               NVL(VORTA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0), 0)
                 VALOR_DEBITO_PED_EXIBICAO,
               NVL((SELECT NVL(VORTA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0)
                           * CP.TOLERANCIA / 100
                      FROM VORTA_VEN.CATEGORIA_PEDIDO CP
                     WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO), 0)
                 VALOR_TOLERANCIA_CTG,
               NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,
               NVL((SELECT MAX(R.LIMITE_PEDIDO) FROM VORTA_FIN.CLIENTE R
                     WHERE R.CGC = C.CGC_MATRIZ), 0) VALOR_LIMITE_PEDIDO_REDE,
               C.CGC_MATRIZ,
               S.DESCRICAO DESCRICAO_SITUACAO
          FROM VORTA_FIN.CLIENTE C, VORTA_FIN.SITUACAO_CLIENTE S
         WHERE S.SEQUENCIAL_SITUACAO_CLIENTE(+) = C.SEQUENCIAL_SITUACAO_CLIENTE
           AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X
)sql";

}  // namespace

// The search form is made on first use, owned by the application, and kept in its global for later
// searches. Both callers must be ready for a Null result.
Variant PesquisaClienteLimite() {
  if (!F_PesquisaGlobal5)
    F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  return F_PesquisaGlobal5->Open(kSqlPesquisaCliente, 1, "", pgWordSearch, 1, 2);
}

TF_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe(
    TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Detalhes Solicitação de Limite de Crédito";
  F_Solicita_Alteracao_Limite_Credito_Detalhe = this;
  // The list may not exist yet when the detail is built; the source then starts without a table,
  // and LigaSolicitacao attaches one before the form is used.
  DS_Solicitacao =
      FonteDe(this, "DS_Solicitacao",
              F_Solicita_Alteracao_Limite_Credito ? F_Solicita_Alteracao_Limite_Credito->MainTable
                                                  : nullptr);
  TDataSource* ds = DS_Solicitacao;
  DBE_Codigo = CampoDB(this, "DBE_Codigo", this, ds, "CODIGO_CLIENTE");
  RotuloDe(this, "lblCliente", DBE_Codigo, "Cliente");
  // Leaving the code edit is what fills in the client's data. Code that sets CODIGO_CLIENTE itself
  // has to call DBE_CodigoExit as well, as DadosCliente and B_ProcuraClienteClick do.
  DBE_Codigo->OnExit = [this](TObject* s) { DBE_CodigoExit(s); };
  B_ProcuraCliente = Botao(this, "B_ProcuraCliente", this, "", "Pesquisa Cliente");
  B_ProcuraCliente->OnClick = [this](TObject* s) { B_ProcuraClienteClick(s); };
  LigaF3(DBE_Codigo, B_ProcuraCliente);
  DBE_CGC = TextoDB(this, "DBE_CGC", this, ds, "CGC");
  lblCGC = RotuloDe(this, "lblCGC", DBE_CGC, "CNPJ ");
  DBE_RazaoSocial = TextoDB(this, "DBE_RazaoSocial", this, ds, "RAZAO_SOCIAL");
  lblRazaoSocial = RotuloDe(this, "lblRazaoSocial", DBE_RazaoSocial, "Razão Social ");
  DBE_NomeFantasia = TextoDB(this, "DBE_NomeFantasia", this, ds, "NOME_FANTAZIA");
  RotuloDe(this, "lblNomeFantasia", DBE_NomeFantasia, "Nome Fantasia");
  DBE_LimiteSolicitado = CampoDB(this, "DBE_LimiteSolicitado", this, ds, "VALOR_SOLICITADO");
  RotuloDe(this, "lblLimiteSolicitado", DBE_LimiteSolicitado, "Limite Solicitado");
  DBM_Motivo = make<TDBMemo>(this, "DBM_Motivo", this);
  DBM_Motivo->MaxLength = 128;
  if (ds) DBM_Motivo->bind(ds, "MOTIVO");
  RotuloDe(this, "lblMotivo", DBM_Motivo, "Motivo");

  gbSolicitacao = Grupo(this, "gbSolicitacao", this, "Esta Solicitação");
  DBE_Situacao = TextoDB(this, "DBE_Situacao", gbSolicitacao, ds, "INFO_SITUACAO");
  RotuloDe(this, "lblSituacaoSolicitacao", DBE_Situacao, "Situação");
  DBE_Usuario = TextoDB(this, "DBE_Usuario", gbSolicitacao, ds, "USUARIO");
  RotuloDe(this, "lblSolicitadoPor", DBE_Usuario, "Solicitado Por");
  DBE_DataSituacao = TextoDB(this, "DBE_DataSituacao", gbSolicitacao, ds, "DATA_SITUACAO");
  DBE_UsuarioAprovacao =
      TextoDB(this, "DBE_UsuarioAprovacao", gbSolicitacao, ds, "USUARIO_APROVACAO");
  RotuloDe(this, "lblAprovadoPor", DBE_UsuarioAprovacao, "Aprovado Por");
  DBE_Origem = TextoDB(this, "DBE_Origem", gbSolicitacao, ds, "ORIGEM_SOLICITACAO");
  RotuloDe(this, "lblOrigem", DBE_Origem, "Origem");

  gbSituacaoCliente = Grupo(this, "gbSituacaoCliente", this, "Situação do Cliente");
  // Saldo is limit plus tolerance minus financial debt minus pending orders. With a limit of 1000,
  // no tolerance, a debt of 300 and pending orders of 200, it shows 500,00. A category with a
  // tolerance of 10 would add 1000 * 10 / 100 = 100.
  Q_Situacao_Cliente = QueryDaTela(this, "Q_Situacao_Cliente", kSqlSituacaoCliente);
  DS_Situacao_Cliente = FonteDe(this, "DS_Situacao_Cliente", Q_Situacao_Cliente);
  // Makes a row of two labels and returns the one for the value, which AbreSituacao fills. The
  // title label takes the same name with "Titulo" added, so "lblSaldo" comes with
  // "lblSaldoTitulo".
  auto linha = [this](const char* nome, const char* titulo) {
    TLabel* l = Rotulo(this, nome, gbSituacaoCliente, "");
    Rotulo(this, std::string(nome) + "Titulo", gbSituacaoCliente, titulo);
    return l;
  };
  Rotulo(this, "lblColunaCliente", gbSituacaoCliente, "Cliente");
  // No field keeps this heading: AbreSituacao finds it by the name "lblColunaRede", so a rename
  // must be made in both places.
  Rotulo(this, "lblColunaRede", gbSituacaoCliente, "Rede");
  lblSaldo = linha("lblSaldo", "Saldo");
  lblDebito = linha("lblDebito", "Débito");
  lblDebito->Font.Color = clRed;
  lblLimiteCredito = linha("lblLimiteCredito", "Limite Crédito");
  lblTolerancia = linha("lblTolerancia", "Tolerância Categ.");
  lblLimitePedido = linha("lblLimitePedido", "Limite p/ Pedido");
  lblLimitePedidoRede = Rotulo(this, "lblLimitePedidoRede", gbSituacaoCliente, "");
  lblPedidosPendentes = linha("lblPedidosPendentes", "Pedidos Pendentes");
  lblPedidosPendentes->Font.Color = clRed;
  lblSituacao = Rotulo(this, "lblSituacao", gbSituacaoCliente, "");
}

TF_Solicita_Alteracao_Limite_Credito_Detalhe::~TF_Solicita_Alteracao_Limite_Credito_Detalhe() {
  // The global is cleared only while it still points here, so destroying an older detail does not
  // detach a newer one.
  if (F_Solicita_Alteracao_Limite_Credito_Detalhe == this)
    F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;
}

// Needs a living list, because the request is inserted into that list's MainTable. Returns once
// the modal form has closed.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DadosCliente(const std::string& AOrigem,
                                                                double ACodigoCliente) {
  TQuery* q = F_Solicita_Alteracao_Limite_Credito->MainTable;
  MainTable = q;
  LigaSolicitacao();
  q->Close();
  q->ParamByName("codigo_cliente").SetAsFloat(ACodigoCliente);
  // The period has no use here: the query is opened only because a row can be inserted only into
  // an open dataset.
  q->ParamByName("DATA_INICIO").SetValue(Variant(0.0));
  q->ParamByName("DATA_FINAL").SetValue(Variant(0.0));
  q->Open();
  q->Insert();
  q->FieldByName("CODIGO_CLIENTE")->SetAsFloat(ACodigoCliente);
  q->FieldByName("ORIGEM")->SetAsString(AOrigem);
  // Fills in the client's name, tax id and person type before the form appears. The form is not
  // visible yet, so the credit labels wait for the AbreSituacao call in FormShow.
  DBE_CodigoExit(DBE_Codigo);
  // FormShow locks the client only for a row in edit, and this one is in insert, so the client is
  // locked here. FormClose releases it.
  B_Novo->SetEnabled(false);
  Novo1->Enabled = false;
  DBE_Codigo->SetEnabled(false);
  B_ProcuraCliente->SetEnabled(false);
  MostraModal();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::LigaSolicitacao() {
  if (DS_Solicitacao->DataSet() != MainTable) DS_Solicitacao->SetDataSet(MainTable);
}

// Sets the captions and the mask for a person ("F", 11 digits) or a company ("J", 14 digits). With
// "J", 11222333000181 is shown as 11.222.333/0001-81. Another value, or an empty one on a new row,
// leaves the captions and mask as they stand.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::Legendas(const std::string& TipoPessoa) {
  if (TipoPessoa == "F") {
    lblCGC->Caption = "CPF ";
    lblRazaoSocial->Caption = "Nome ";
    DBE_CGC->EditMask = "999.999.999-99;0;_";
  } else if (TipoPessoa == "J") {
    lblCGC->Caption = "CNPJ ";
    lblRazaoSocial->Caption = "Razão Social ";
    DBE_CGC->EditMask = "99.999.999/9999-99;0;_";
  }
}

// Reads the client from the request row, not from the edit, so CODIGO_CLIENTE must be in the row
// before the call.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::AbreSituacao() {
  Q_Situacao_Cliente->Close();
  Q_Situacao_Cliente->ParamByName("CODIGO_CLIENTE")
      .SetValue(MainTable->FieldByName("CODIGO_CLIENTE")->Value());
  // A Null category matches no row in the tolerance subquery, and its NVL turns that into 0: the
  // tolerance shows 0,00 and adds nothing to the balance.
  Q_Situacao_Cliente->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(Variant());
  Q_Situacao_Cliente->Open();
  auto valor = [this](const char* campo) {
    return FormatFloat("#,###,###,##0.00", NumeroCampo(Q_Situacao_Cliente, campo));
  };
  lblSaldo->Caption = valor("VALOR_DISPONIVEL_EXIBICAO");
  // The financial debt alone. Pending orders have their own label below, and the balance above
  // subtracts both.
  lblDebito->Caption = valor("VALOR_DEBITO_FINANCEIRO");
  lblLimiteCredito->Caption = valor("VALOR_CREDITO_TOTAL");
  lblTolerancia->Caption = valor("VALOR_TOLERANCIA_CTG");
  lblLimitePedido->Caption = valor("VALOR_LIMITE_PEDIDO");
  lblLimitePedidoRede->Caption = valor("VALOR_LIMITE_PEDIDO_REDE");
  lblPedidosPendentes->Caption = valor("VALOR_DEBITO_PED_EXIBICAO");
  // The "Rede" column appears only for a client with a head office tax id. Its figure is the
  // highest order limit among the clients registered under that tax id.
  const bool rede = !Q_Situacao_Cliente->IsEmpty() &&
                    !Trim(Q_Situacao_Cliente->FieldByName("CGC_MATRIZ")->AsString()).empty();
  lblLimitePedidoRede->SetVisible(rede);
  if (TComponent* c = FindComponent("lblColunaRede")) dynamic_cast<TControl*>(c)->SetVisible(rede);
  // The situation is outer joined, so a client without one still has its figures and only this
  // text stays blank.
  lblSituacao->Caption = Q_Situacao_Cliente->IsEmpty()
                             ? std::string()
                             : Q_Situacao_Cliente->FieldByName("DESCRICAO_SITUACAO")->AsString();
  // This colour follows the request, not the client. It compares the displayed text, "Pendente",
  // and not the one-letter code that FormShow tests, so a change to that text in the list's query
  // would lose the red.
  const std::string situacao = MainTable->FieldByName("INFO_SITUACAO")->AsString();
  DBE_Situacao->Font.Color = situacao == "Pendente" ? clRed : clNavy;
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormShow(TObject* Sender) {
  // Comes before the base class's FormShow, so that the bound controls already read the current
  // list's table.
  LigaSolicitacao();
  TF_DetailGrid5::FormShow(Sender);
  Legendas(MainTable->FieldByName("TIPO_PESSOA")->AsString());
  // A request being changed keeps its client. Focus moves to the group box first, so that it is
  // not left on an edit about to be disabled.
  if (MainTable->State() == dsEdit) {
    if (gbSituacaoCliente->CanFocus()) gbSituacaoCliente->SetFocus();
    DBE_Codigo->SetEnabled(false);
    B_ProcuraCliente->SetEnabled(false);
    B_Novo->SetEnabled(false);
    Novo1->Enabled = false;
    // An approved request also loses the limit, the reason and the save button, and can then only
    // be looked at.
    if (MainTable->FieldByName("SITUACAO")->AsString() == "A") {
      DBE_LimiteSolicitado->SetEnabled(false);
      DBM_Motivo->SetEnabled(false);
      B_Grava->SetEnabled(false);
    }
  }
  // A new request from the list has no client yet: the query returns no row, the situation stays
  // blank and the "Rede" column is hidden.
  AbreSituacao();
  if (DBE_Codigo->Enabled() && DBE_Codigo->CanFocus()) DBE_Codigo->SetFocus();
  if (MainTable->State() == dsBrowse) DBE_CodigoExit(DBE_Codigo);
  // Set at each showing because the field belongs to the list's table, and the next showing may be
  // on another list.
  MainTable->FieldByName("VALOR_SOLICITADO")->DisplayFormat = "###,###,##0.00";
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DBE_CodigoExit(TObject*) {
  const Variant codigo = MainTable->FieldByName("CODIGO_CLIENTE")->Value();
  // The client is looked up first, then a row in browse is put in edit so that it can take the
  // values; a row already in insert or edit keeps its state. A code without a client changes
  // neither the copied data nor the captions.
  auto c = AbreQuery(kSqlCliente, {{"CODIGO_CLIENTE", codigo}});
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  if (!c->IsEmpty()) {
    MainTable->FieldByName("CGC")->SetValue(c->FieldByName("CGC")->Value());
    MainTable->FieldByName("RAZAO_SOCIAL")->SetValue(c->FieldByName("RAZAO_SOCIAL")->Value());
    MainTable->FieldByName("NOME_FANTAZIA")->SetValue(c->FieldByName("NOME_FANTAZIA")->Value());
    MainTable->FieldByName("TIPO_PESSOA")->SetValue(c->FieldByName("TIPO_PESSOA")->Value());
    Legendas(c->FieldByName("TIPO_PESSOA")->AsString());
  }
  if (Visible()) AbreSituacao();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_ProcuraClienteClick(TObject*) {
  if (DBE_Codigo->Enabled() && DBE_Codigo->CanFocus()) DBE_Codigo->SetFocus();
  const Variant codigo = PesquisaClienteLimite();
  // Null means the search was cancelled: the row is left untouched and is not put in edit.
  if (codigo.IsNull()) return;
  if (!MainTable->Editing()) MainTable->Edit();
  MainTable->FieldByName("CODIGO_CLIENTE")->SetValue(codigo);
  // Writing the field does not fire the edit's exit event, so the client's data is fetched by this
  // direct call.
  DBE_CodigoExit(DBE_Codigo);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_GravaClick(TObject* Sender) {
  TF_DetailGrid5::B_GravaClick(Sender);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormClose(TObject* Sender,
                                                             TCloseAction& Action) {
  TF_DetailGrid5::FormClose(Sender, Action);
  // Without this, closing an approved request would leave the limit, the reason and the save
  // button disabled for the next one. Novo1 is restored apart, as it has an Enabled field where
  // the controls have SetEnabled.
  for (TControl* c : std::initializer_list<TControl*>{DBE_Codigo, B_ProcuraCliente, B_Novo,
                                                      DBE_LimiteSolicitado, DBM_Motivo, B_Grava})
    c->SetEnabled(true);
  B_ProcuraCliente->SetVisible(true);
  Novo1->Enabled = true;
}

}  // namespace vorta
