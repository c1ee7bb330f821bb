// Putting the listed orders on a shipment: the hand-over to the shipment
// forms and what those forms ask of the list while they work.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasTextoSQL.h"
#include "orders/U_Adiciona_Pedido_Romaneio.h"
#include "orders/U_Adiciona_Pedido_Romaneio_Carregamento.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedido/Comum.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

using namespace pedido_lista;

namespace {

// The MAX makes this an aggregate, so it returns one row even for a user with no FUNCIONARIO
// record; the NVL then turns that into 0, which B_CarregamentoClick treats as not allowed.
constexpr const char* kSqlPermiteGerarRomaneio = R"sql(
SELECT NVL(MAX(PERMITE_GERAR_ROM_TELA_PEDIDO), 0) PERMITE
  FROM VORTA_RH.FUNCIONARIO
 WHERE USERNAME = USER
)sql";

// The 2 is the key under which B_CarregamentoClick writes the order numbers to CLAUSULA_IN; the
// two have to change together.
constexpr const char* kFiltroPedidosEntregues =
    " AND EXISTS (SELECT 1 FROM VORTA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) ";

// These are positions in ComboCampo, compared with its ItemIndex, so they must follow the order of
// its items; a reordered combo would make EqpVenda and RegVenda pick up the wrong search text.
constexpr int kCampoEquipe = 5;
constexpr int kCampoRegiao = 6;

// The list narrowed to one order of a day, whatever the list would filter.
constexpr const char* kFiltroDataDoRomaneio = " AND PEDIDO.DATA_EMISSAO = :DATA ";
constexpr const char* kFiltroPedidoDoRomaneio =
    " AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO ";

// A period parameter the last search bound; the date box when it bound none.
TDateTime DataPesquisada(TQuery* MainTable, const char* Parametro, TcxDateEdit* Caixa) {
  // The bound value wins over the box, so a date retyped after the search does not change what the
  // shipment forms are told about the rows on the grid. A parameter that is absent from the SQL
  // and one that is null both fall back to the box.
  if (TParam* p = MainTable->Params.FindParam(Parametro))
    if (!p->Value().IsNull()) return p->Value().AsDateTime();
  return StrToDate(Caixa->Text());
}

}  // namespace

Variant TListaRomaneioPedidos::CodigoEmpresa() { return lista_.ComboEmpresa->KeyValue(); }

TDateTime TListaRomaneioPedidos::Data() {
  return DataPesquisada(lista_.MainTable, "DATA", lista_.Data);
}

TDateTime TListaRomaneioPedidos::DataFinal() {
  return DataPesquisada(lista_.MainTable, "DATA_FINAL", lista_.DataFinal);
}

std::string TListaRomaneioPedidos::EqpVenda() { return lista_.EqpVenda(); }

std::string TListaRomaneioPedidos::RegVenda() { return lista_.RegVenda(); }

std::string TListaRomaneioPedidos::vFiltro_digitacao_pedido() {
  return lista_.vFiltro_digitacao_pedido;
}

// Gives 0 when Q_Parametros is closed or has no such column, which sends B_CarregamentoClick to
// the plain shipment screen.
int TListaRomaneioPedidos::utiliza_ordem_carregamento() {
  TField* f = lista_.Q_Parametros->Active()
                  ? lista_.Q_Parametros->FindField("UTILIZA_ORDEM_CARREGAMENTO")
                  : nullptr;
  return f ? static_cast<int>(ValorOuZero(f->Value())) : 0;
}

// "0" stands for no team: it is the answer whenever the list is searched by another field. When
// the search is by team the typed text goes out trimmed but otherwise unchecked.
std::string TF_DigitacaoPedido::EqpVenda() const {
  return ComboCampo->ItemIndex() == kCampoEquipe ? Trim(Word_Search->Text()) : "0";
}

std::string TF_DigitacaoPedido::RegVenda() const {
  return ComboCampo->ItemIndex() == kCampoRegiao ? Trim(Word_Search->Text()) : "0";
}

bool TF_DigitacaoPedido::ValidaTipoFretePedidoRomaneio(const std::string& pSequencialRomaneio) {
  return ListaRomaneio.ValidaTipoFretePedidoRomaneio(pSequencialRomaneio);
}

bool TF_DigitacaoPedido::validaClienteInadimplenteRomaneio(const Variant& codigoEmpresa,
                                                           const Variant& codigoCliente) {
  return ListaRomaneio.validaClienteInadimplenteRomaneio(codigoEmpresa, codigoCliente);
}

void TF_DigitacaoPedido::B_CarregamentoClick(TObject*) {
  // Nothing further down tests the permission again, so the refusal has to leave the handler.
  if (ValorOuZero(AbreQuery(kSqlPermiteGerarRomaneio)->Fields(0)->Value()) != 1)
    Recusa("Atenção! Usuário sem permissão para gerar romaneio! Verifique!");

  // Every order the grid shows goes, marked or not; rows the grid's own
  // filter hides stay out.
  LimpaClausulaIn(2);
  bool entregues = false;
  if (MainTable->Active() && !MainTable->IsEmpty()) {
    // The loop moves the table's own cursor, so the controls are detached to keep the grid from
    // following each row. The guard attaches them again even when an insert throws halfway.
    MainTable->DisableControls();
    ScopeExit habilita([this] { MainTable->EnableControls(); });
    for (int rec : cxGridDBBandedTableView1->DataRecNos()) {
      MainTable->SetRecNo(rec);
      InsereClausulaIn(2, MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant());
      entregues = true;
    }
    // Still inside the guard's scope, so the cursor is back on the first row before the controls
    // wake up.
    MainTable->First();
  }

  // Companies that load by order build their shipments on the loading-order
  // screen; both offer only the orders handed over.
  {
    // Held through the base type so that both screens share the set-up below. The enclosing block
    // destroys the screen before the list is searched again.
    Owned<TF_AdicionaPedidoRomaneio> tela;
    if (ListaRomaneio.utiliza_ordem_carregamento() != 0) {
      auto* carregamento = make<TF_AdicionaPedidoRomaneioCarregamento>(
          &Application(), "F_AdicionaPedidoRomaneioCarregamento");
      F_AdicionaPedidoRomaneioCarregamento = carregamento;
      tela = Owned<TF_AdicionaPedidoRomaneio>(carregamento);
    } else {
      tela = Owned<TF_AdicionaPedidoRomaneio>(
          make<TF_AdicionaPedidoRomaneio>(&Application(), "F_AdicionaPedidoRomaneio"));
      F_AdicionaPedidoRomaneio = tela.get();
    }
    // The screen puts its questions to the list through this pointer, so it must be set before
    // ShowModal.
    tela->Lista = &ListaRomaneio;
    tela->vFiltro_digitacao_pedido = vFiltro_digitacao_pedido;
    // With a closed or empty list nothing was handed over and the marker, a plain SQL comment,
    // stays where it is.
    if (entregues) {
      SubstituiNoSQL(tela->Q_PedidosRegiao, "/*FILTRO_PEDIDOS*/", kFiltroPedidosEntregues);
      SubstituiNoSQL(tela->Q_PedidosEquipe, "/*FILTRO_PEDIDOS*/", kFiltroPedidosEntregues);
    }
    tela->ShowModal();
  }
  // The flag is raised only around the refreshing search, and the guard lowers it even if that
  // search throws.
  ChamadaTelaDetalhe = true;
  ScopeExit limpa([this] { ChamadaTelaDetalhe = false; });
  B_LocalizaClick(this);
}

// Starts again from MainTableOriginal so that no filter of an earlier search survives. The markers
// are replaced before any parameter is touched, because the replacement text is what brings in
// :DATA and :SEQUENCIAL_PEDIDO.
void pedido_lista::AbreListaNoPedido(TF_DigitacaoPedido& Lista, double Empresa,
                                     double SequencialPedido, TDateTime Emissao) {
  TQuery* pedidos = Lista.MainTable;
  pedidos->Close();
  pedidos->SQL.SetText(Lista.MainTableOriginal);
  SubstituiNoSQL(pedidos, "/*FILTRO_DATA*/", kFiltroDataDoRomaneio);
  SubstituiNoSQL(pedidos, "/*FILTRO_PEDIDO*/", kFiltroPedidoDoRomaneio);
  for (const char* nenhum :
       {"SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "CONSULTA"})
    pedidos->ParamByName(nenhum).SetAsFloat(0);
  pedidos->ParamByName("CODIGO_EMPRESA").SetAsFloat(Empresa);
  pedidos->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(SequencialPedido);
  // The filter compares with plain equality, so the time is dropped: an issue time of 14:30 is
  // bound as midnight of that day.
  pedidos->ParamByName("DATA").SetValue(Variant(DateOf(Emissao)));
  pedidos->Open();
}

// The list form is created but not shown; it serves to open the order and to own the detail form.
// Locals unwind in reverse, so each global pointer is cleared before its form is destroyed, and
// the detail goes before the list that owns it.
void EditaPedidoDoRomaneio(double Empresa, double SequencialPedido, TDateTime Emissao) {
  Owned<TF_DigitacaoPedido> lista(make<TF_DigitacaoPedido>(&Application(), "F_DigitacaoPedido"));
  ScopeExit esquece([] { F_DigitacaoPedido = nullptr; });
  lista->origem = "CA";
  AbreListaNoPedido(*lista, Empresa, SequencialPedido, Emissao);
  TQuery* pedidos = lista->MainTable;
  // An order the user may not see in the list is not edited: the detail
  // would take the empty list for a new order.
  if (pedidos->IsEmpty()) {
    MessageDlg("Pedido não encontrado!", mtWarning, {mbOK}, 0);
    return;
  }
  Owned<TF_DigitacaoPedidoDetalhe> detalhe(
      make<TF_DigitacaoPedidoDetalhe>(lista.get(), "F_DigitacaoPedidoDetalhe"));
  ScopeExit esqueceDetalhe([] { F_DigitacaoPedidoDetalhe = nullptr; });
  // Set ahead of AlteraRegistro so that the mark is already in place when the order is opened for
  // editing.
  detalhe->FEdicaoDoRomaneio = true;
  detalhe->AlteraRegistro(pedidos);
}

}  // namespace vorta
