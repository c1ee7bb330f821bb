// The list's actions on its orders: new and change through the order
// detail, the print marks, the print hand-over, the audit line and the
// deletes other screens may ask for.
#include <vector>

#include "frame/Rotinas.h"
#include "frame/RotinasAuditoria.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoSQL.h"
#include "orders/U_DigitacaoPedido/Comum.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoParametroRelatorio.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace pedido_lista;

namespace {

// Each delete commits by itself: the order's rows go one block at a time.
constexpr const char* kSqlExcluiItensPedido = R"sql(
BEGIN
  DELETE FROM VORTA_VEN.ITEM_PEDIDO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
     AND SEQUENCIAL_PEDIDO IN (SELECT SEQUENCIAL_PEDIDO FROM VORTA_VEN.PEDIDO
                                WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA);
  COMMIT;
END;
)sql";

// excluiPedido and excluiIntegracao share this block. The company is checked through the PEDIDO
// row, so once that row is gone the block matches nothing and leaves the integration rows behind.
constexpr const char* kSqlExcluiIntegracao = R"sql(
BEGIN
  DELETE FROM VORTA_VEN.PEDIDO_INTEGRACAO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
     AND SEQUENCIAL_PEDIDO IN (SELECT SEQUENCIAL_PEDIDO FROM VORTA_VEN.PEDIDO
                                WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA);
  COMMIT;
END;
)sql";

// Has to run after the blocks for items and integration, because both look up the company in the
// row deleted here.
constexpr const char* kSqlExcluiPedido = R"sql(
BEGIN
  DELETE FROM VORTA_VEN.PEDIDO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
     AND CODIGO_EMPRESA = :CODIGO_EMPRESA;
  COMMIT;
END;
)sql";

// This table carries its own company column, so the block does not depend on PEDIDO and can run
// before or after the order's own deletes. The key is the row's id, not the order number.
constexpr const char* kSqlExcluiPedidoRoteirizador = R"sql(
BEGIN
  DELETE FROM VORTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO
   WHERE ID_RETORNO_ROTEIRIZADOR_PEDIDO = :ID_RETORNO_ROTEIRIZADOR_PEDIDO
     AND CODIGO_EMPRESA = :CODIGO_EMPRESA;
  COMMIT;
END;
)sql";

// The chosen orders reach the report through CLAUSULA_IN instead of a list in the SQL text. Key 2
// must stay the same as the one B_PrintClick clears and fills, and the report's query must expose
// PEDIDO under that name.
constexpr const char* kFiltroImpressao =
    " AND EXISTS (SELECT 1 FROM VORTA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) ";

}  // namespace

void TF_DigitacaoPedido::MainTableAfterOpen(TDataSet& DataSet) {
  // The base handler runs first, then the formats, the items and the buttons. FindField gives null
  // for a column the query did not bring, so a list without one of these columns still opens.
  TF_EntryGrid5::MainTableAfterOpen(DataSet);
  // The rows read as the footer sums them.
  if (TField* f = DataSet.FindField("PESO")) f->DisplayFormat = ",0.000";
  for (const char* campo : {"TOTAL_DESCONTOS", "VALOR_TOTAL_GRID"})
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = ",0.00";
  for (const char* campo : {"DATA_CRIACAO", "DATA_ALTERACAO"})
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = "dd/mm/yyyy hh:mm";
  carregaItensPedidos();
  // Called directly so that the buttons match the first row shown, whether or not opening the
  // table raised a scroll after the steps above.
  MainTableAfterScroll(DataSet);
}

// All three columns must agree. A row with SITUACAO "C" but another CONDICAO_PEDIDO does not count
// as cancelled, and its buttons then follow the permissions.
bool TF_DigitacaoPedido::PedidoCancelado() const {
  return Txt(MainTable, "SITUACAO") == "C" && Txt(MainTable, "SITUACAO_PEDIDO") == "CA" &&
         Txt(MainTable, "CONDICAO_PEDIDO") == "CANCELADO";
}

// Takes the permission from Q_VerificaPermissao as it stands and does not refresh it, unlike
// MainTableAfterScroll, which calls BuscaPermissaoUsuario first.
void TF_DigitacaoPedido::AtualizaBotaoCancela() {
  if (!MainTable->Active() || MainTable->IsEmpty() || PedidoCancelado())
    B_Cancela->SetEnabled(false);
  else
    B_Cancela->SetEnabled(Num(Q_VerificaPermissao, "CANCELAR_PEDIDO") == 1);
}

void TF_DigitacaoPedido::MainTableAfterScroll(TDataSet&) {
  // MarcaLinhas raises vSelecao while it walks the rows; without this exit each row it visits
  // would run the permission lookup again.
  if (vSelecao || !MainTable->Active() || MainTable->IsEmpty()) return;
  if (MainTable->State() == dsInsert) return;
  BuscaPermissaoUsuario();
  // Set from the shipment first and overruled below for a cancelled order, so the order of these
  // two steps matters: the cancelled state must have the last word.
  B_GerarRomaneio->SetEnabled(Num(MainTable, "ROM_EXPEDIDO") == 0);
  if (PedidoCancelado()) {
    B_Cancela->SetEnabled(false);
    B_GerarRomaneio->SetEnabled(false);
  } else {
    B_Cancela->SetEnabled(Num(Q_VerificaPermissao, "CANCELAR_PEDIDO") == 1);
  }
  // An order that came from a contract cannot be changed from the list. This is set again on each
  // row change, so a button switched off elsewhere only stays off until the next scroll.
  B_Altera->SetEnabled(MainTable->FieldByName("ID_CONTRATO")->IsNull());
}

// Runs the list's search again and returns to the given order. ChamadaTelaDetalhe is up only
// during the search and the locate, and ScopeExit lowers it even when one of them throws.
void TF_DigitacaoPedido::atualizaListaPedidos(double sequencialPedido) {
  ChamadaTelaDetalhe = true;
  ScopeExit limpa([this] { ChamadaTelaDetalhe = false; });
  B_LocalizaClick(this);
  MainTable->Locate("SEQUENCIAL_PEDIDO", Variant(sequencialPedido));
}

// Opens the detail for a new order or for the current one, as novo says, then refreshes the list.
// Callers must set novo before calling.
void TF_DigitacaoPedido::AbreDetalhe() {
  Owned<TF_DigitacaoPedidoDetalhe> detalhe(
      make<TF_DigitacaoPedidoDetalhe>(this, "F_DigitacaoPedidoDetalhe"));
  // The save checks in ValidaCondicoesComerciais find the open detail through this global.
  // ScopeExit is declared after the form's owner and so runs before it, which means the pointer is
  // cleared before the form is destroyed.
  F_DigitacaoPedidoDetalhe = detalhe.get();
  ScopeExit esquece([] { F_DigitacaoPedidoDetalhe = nullptr; });
  detalhe->realiza_consulta = true;
  detalhe->btnHabilitaPedido->SetEnabled(false);
  if (novo)
    detalhe->NovoRegistro(MainTable);
  else
    detalhe->AlteraRegistro(MainTable);
  // The key is copied out before the refresh because the search moves the table. With an empty
  // list the Variant stays null and no refresh takes place.
  Variant pedido = MainTable->Active() && !MainTable->IsEmpty()
                       ? MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant()
                       : Variant();
  if (!pedido.IsNull()) atualizaListaPedidos(pedido.AsFloat());
}

void TF_DigitacaoPedido::visualizaPedido(bool ativa) { vVisualizaPedido = ativa; }

void TF_DigitacaoPedido::B_NovoClick(TObject*) {
  novo = true;
  altera = false;
  AbreDetalhe();
}

// Replaces the whole of Log with the current row's values. B_AlteraClick calls it before the
// detail opens, so the line holds the order as it was before the change. The date is the server's,
// not the workstation's.
void TF_DigitacaoPedido::ComporLog() {
  auto t = [this](const char* f) { return Txt(MainTable, f); };
  Log = "(Alteração): Pedido: " + t("NUMERO_PEDIDO") + " - Usuário: " + UsuarioAtual() +
        "; Data: " + FormatDateTime("dd/mm/yyyy", DataHoraServidor()) +
        "; Cliente: " + t("CODIGO_CLIENTE") + "-" + t("NOME_FANTASIA_CLIENTE") +
        "; Agente: " + t("CODIGO_REPRESENTANTE") + "-" + t("NOME_FANTASIA_REPRESENTANTE") +
        "; Valor: " + t("VALOR_TOTAL") + "; Cond Pagto: " + t("CODIGO_CONDICAO_PAGAMENTO") + "-" +
        t("DESCRICAO_CONDICAO_PAGAMENTO") + "; Peso: " + t("PESO") +
        "; Qtde Itens: " + t("QUANTIA_ITENS") +
        "; Categoria Pedido: " + t("SEQUENCIAL_CATEGORIA_PEDIDO");
}

void TF_DigitacaoPedido::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  ComporLog();
  BuscaPermissaoUsuario();
  // Kept aside because the refusal path refreshes the list and needs the key to find this row
  // again.
  double pedido = Num(MainTable, "SEQUENCIAL_PEDIDO");
  // The permission checks apply to the list opened with origin "CA"; with another origin the
  // detail opens without them. recusa stays null unless a rule refuses, so both rules share one
  // exit.
  if (origem == "CA") {
    auto direito = [this](const char* f) { return Num(Q_VerificaPermissao, f) == 1; };
    const char* recusa = nullptr;
    // Expedition is judged before approval, and only one branch is taken. An order that is both
    // expedited and approved needs ALTERAR_PEDIDOS alone: with that right at 1 it opens even if
    // ALTERA_PEDIDO_APROVADO is 0.
    if (Txt(MainTable, "CONDICAO_PEDIDO") == "EXPEDIDO" || Num(MainTable, "MODO_EMBARQUE") > 0) {
      if (!direito("ALTERAR_PEDIDOS"))
        recusa =
            "ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!";
    } else if (Txt(MainTable, "CATG_NECESSITA_APROVACAO") == "S" &&
               Txt(MainTable, "SITUACAO") == "A" && Txt(MainTable, "SITUACAO_PED") == "Aprovado") {
      if (!direito("ALTERA_PEDIDO_APROVADO"))
        recusa =
            "ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do funcionário!";
    }
    if (recusa) {
      MessageDlg(recusa, mtWarning, {mbOK}, 0);
      atualizaListaPedidos(pedido);
      // Must follow the refresh, since landing on the row runs MainTableAfterScroll, which sets
      // this button from ID_CONTRATO and would switch it on again.
      B_Altera->SetEnabled(false);
      return;
    }
  }
  altera = true;
  novo = false;
  AbreDetalhe();
}

int TF_DigitacaoPedido::quantidadePedidosSelecionados() {
  int n = 0;
  for (int rec : cxGridDBBandedTableView1->DataRecNos()) {
    MainTable->SetRecNo(rec);
    if (Txt(MainTable, "SELECIONA") == "1") ++n;
  }
  return n;
}

// Walks the grid's rows and writes to SELECIONA whatever Marca returns for the old mark. The
// user's row is restored and the controls are reconnected even if a Post throws.
void TF_DigitacaoPedido::MarcaLinhas(const std::function<std::string(const std::string&)>& Marca) {
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  MainTable->DisableControls();
  const int atual = MainTable->RecNo();
  ScopeExit volta([this, atual] {
    // Lowered before the record is restored, so the scroll back to the user's row runs the full
    // handler and sets the buttons for it.
    vSelecao = false;
    MainTable->SetRecNo(atual);
    MainTable->EnableControls();
  });
  for (int rec : cxGridDBBandedTableView1->DataRecNos()) {
    MainTable->SetRecNo(rec);
    const std::string antes = Txt(MainTable, "SELECIONA");
    const std::string depois = Marca(antes);
    // A row that already has the wanted mark is not edited or posted.
    if (depois == antes) continue;
    MainTable->Edit();
    MainTable->FieldByName("SELECIONA")->SetAsString(depois);
    // A print mark is no change of the order: the save checks stay out.
    vSelecao = true;
    MainTable->Post();
  }
}

void TF_DigitacaoPedido::marcaSelecaoPedidos(bool valor) {
  const std::string marca = valor ? "1" : "0";
  MarcaLinhas([&marca](const std::string&) { return marca; });
}

void TF_DigitacaoPedido::inverteSelecaoPedidos() {
  // Whatever is not "1" counts as unmarked, an empty mark included: "1", "0" and "" become "0",
  // "1" and "1".
  MarcaLinhas([](const std::string& antes) { return antes == "1" ? "0" : "1"; });
}

// Prints the marked orders, or the current one when none is marked. The inner block ends before
// the fallback so that the table is back on the user's row when its key is read.
void TF_DigitacaoPedido::B_PrintClick(TObject*) {
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  std::vector<Variant> pedidos;
  {
    MainTable->DisableControls();
    const int atual = MainTable->RecNo();
    ScopeExit volta([this, atual] {
      MainTable->SetRecNo(atual);
      MainTable->EnableControls();
    });
    expandeItens(false);
    // Key 2 is emptied before the new keys go in; orders left from an earlier print would
    // otherwise pass the report's filter too.
    LimpaClausulaIn(2);
    for (int rec : cxGridDBBandedTableView1->DataRecNos()) {
      MainTable->SetRecNo(rec);
      if (Txt(MainTable, "SELECIONA") == "1")
        pedidos.push_back(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant());
    }
  }
  if (pedidos.empty()) pedidos.push_back(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant());
  for (const Variant& p : pedidos) InsereClausulaIn(2, p);
  ImprimePedidos(kFiltroImpressao);
}

void TF_DigitacaoPedido::ImprimePedidos(const std::string& Filtro) {
  Owned<TF_DigitacaoPedidoParametroRelatorio> impressao(make<TF_DigitacaoPedidoParametroRelatorio>(
      &Application(), "F_DigitacaoPedidoParametroRelatorio"));
  F_DigitacaoPedidoParametroRelatorio = impressao.get();
  ScopeExit esquece([] { F_DigitacaoPedidoParametroRelatorio = nullptr; });
  // Filtro is put into the report's SQL as text in place of the marker, so it must be a complete
  // fragment starting with AND, like kFiltroImpressao. This has to happen before the form is
  // shown.
  SubstituiNoSQL(impressao->Q_Pedidos, "/*FILTRO*/", Filtro);
  impressao->ShowModal();
}

void TF_DigitacaoPedido::Registra_Log_Vorta(std::string& Log, const std::string& Acao,
                                            const std::string& Form) {
  if (ValorOuZero(ValorConfiguracao("ativa_log_auditoria")) != 0) return;
  GravaLogAuditoria(Log, Acao, Form);
  Log.clear();
}

// Children go before the order, since their blocks check the company through its row. If a block
// in the middle fails, the order row still exists and the same call can be repeated.
void TF_DigitacaoPedido::excluiPedido(const Variant& codigoEmpresa,
                                      const Variant& sequencialPedido) {
  const std::vector<std::pair<std::string, Variant>> chave{{"SEQUENCIAL_PEDIDO", sequencialPedido},
                                                           {"CODIGO_EMPRESA", codigoEmpresa}};
  ExecutaSQL(kSqlExcluiItensPedido, chave);
  ExecutaSQL(kSqlExcluiIntegracao, chave);
  ExecutaSQL(kSqlExcluiPedido, chave);
}

void TF_DigitacaoPedido::excluiIntegracao(const Variant& codigoEmpresa,
                                          const Variant& sequencialPedido) {
  ExecutaSQL(kSqlExcluiIntegracao,
             {{"SEQUENCIAL_PEDIDO", sequencialPedido}, {"CODIGO_EMPRESA", codigoEmpresa}});
}

// Takes the id of the routing row, the value verificaPedidoTemRoteirizador returns in
// idRoteirizadorPedido, not the routing's own number.
void TF_DigitacaoPedido::excluiPedidoRoteirizador(const Variant& codigoEmpresa,
                                                  const Variant& idRoteirizadorPedido) {
  ExecutaSQL(kSqlExcluiPedidoRoteirizador,
             {{"ID_RETORNO_ROTEIRIZADOR_PEDIDO", idRoteirizadorPedido},
              {"CODIGO_EMPRESA", codigoEmpresa}});
}

}  // namespace vorta
