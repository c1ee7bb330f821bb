/*
 * Collects the justification, the reason and the related data for cancelling documents, and hands
 * the answer to the console through dadosCancelamento. It works directly on the console's
 * Q_NFeSelecionada: it clears fields in its rows, filters it to documents with items read by
 * barcode reader, and lifts the filter on the way out. A sale given up asks for a closed physical
 * reception; a new invoicing asks for a destination order to which the shipped boxes are
 * transferred. Transfers made are kept in transferencias_, and FormClose undoes them unless
 * vConfirma was set first.
 */
#include "edocs/dialogs/U_eDocCancelamento.h"

#include <algorithm>

#include "edocs/console/U_eDoc.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/TelaIndisponivel.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Keys.h"

namespace vorta {

// Starts empty and has to be assigned before a transfer is asked for; telaTransferencia tests it
// first.
TCriaTransferenciaExpedicao TF_eDocCancelamento::CriaTransferenciaExpedicao;

namespace {

// A null parameter counts as 0, so a company that never set it neither requires a reception nor
// has an automatic one.
const char* const kParametrosCancelamento = R"sql(
SELECT NVL(P.EXIGE_RECEPCAO_CANCELAMENTO, 0) EXIGE_RECEPCAO_CANCELAMENTO,
       NVL(P.REALIZA_RECEPCAO_AUTO, 0) REALIZA_RECEPCAO_AUTO
  FROM VORTA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// A closed physical reception of the boxes of the note, whose order was
// loaded by barcode reader, holding items.
const char* const kRecepcaoFisica = R"sql(
SELECT COUNT(*) QTDE
  FROM VORTA_VEN.RECEPCAO_PRODUTO RP
 WHERE RP.TIPO_RECEPCAO = 'N'
   AND RP.DATA_ENCERRAMENTO IS NOT NULL
   AND RP.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO
   AND RP.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND RP.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA
   AND EXISTS (SELECT 1
                 FROM VORTA_MAT.NOTA_SAIDA N, VORTA_VEN.ITEM_PEDIDO IP
                WHERE N.SEQUENCIAL_NOTA_SAIDA = RP.SEQUENCIAL_NOTA_SAIDA
                  AND IP.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
                  AND IP.MODO_EMBARQUE = 'L')
   AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_RECEPCAO_PRODUTO IRP
                WHERE IRP.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO)
)sql";

// The same receptions for the search; the note and company are written in
// by the program.
const char* const kPesquisaRecepcaoFisica = R"sql(
SELECT RP.ID_RECEPCAO_PRODUTO "Nº Recepção Física", RP.DATA_RECEPCAO "Data Recepção"
  FROM VORTA_VEN.RECEPCAO_PRODUTO RP
 WHERE RP.TIPO_RECEPCAO = 'N'
   AND RP.DATA_ENCERRAMENTO IS NOT NULL
   AND RP.CODIGO_EMPRESA = /*EMPRESA*/
   AND RP.SEQUENCIAL_NOTA_SAIDA = /*NOTA*/
   AND EXISTS (SELECT 1
                 FROM VORTA_MAT.NOTA_SAIDA N, VORTA_VEN.ITEM_PEDIDO IP
                WHERE N.SEQUENCIAL_NOTA_SAIDA = RP.SEQUENCIAL_NOTA_SAIDA
                  AND IP.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
                  AND IP.MODO_EMBARQUE = 'L')
   AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_RECEPCAO_PRODUTO IRP
                WHERE IRP.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO)
 ORDER BY RP.ID_RECEPCAO_PRODUTO DESC
)sql";

// Approved orders of a shipment of the company that hold no box at all.
const char* const kPesquisaPedidoDestino = R"sql(
SELECT P.SEQUENCIAL_PEDIDO "Nº Pedido Destino", P.CODIGO_CLIENTE "Cliente",
       E.FANTASIA "Nome Fantasia", P.DATA_EMISSAO "Data Emissao"
  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ENTIDADE E
 WHERE P.CODIGO_CLIENTE = E.CODIGO_ENTIDADE
   AND P.SITUACAO = 'A'
   AND P.SEQUENCIAL_ROMANEIO IS NOT NULL
   AND P.CODIGO_EMPRESA = /*EMPRESA*/
   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.ITEM_PEDIDO_LOTE L
                    WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                      AND L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)
 ORDER BY P.SEQUENCIAL_PEDIDO DESC
)sql";

// An approved order on a shipment: whether the shipment is dispatched, the
// boxes of the other orders of its shipment and its own.
const char* const kSituacaoPedido = R"sql(
SELECT COUNT(*) TOTAL, MAX(R.EXPEDIDO) EXPEDIDO,
       MAX((SELECT COUNT(*)
              FROM VORTA_VEN.PEDIDO P2, VORTA_VEN.ITEM_PEDIDO IP2, VORTA_VEN.ITEM_PEDIDO_LOTE L2
             WHERE P2.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
               AND P2.SEQUENCIAL_PEDIDO <> P.SEQUENCIAL_PEDIDO
               AND IP2.SEQUENCIAL_PEDIDO = P2.SEQUENCIAL_PEDIDO
               AND L2.SEQUENCIAL_ITEM_PEDIDO = IP2.SEQUENCIAL_ITEM_PEDIDO)) EXPEDIDO_PEDIDO,
       MAX((SELECT COUNT(*)
              FROM VORTA_VEN.ITEM_PEDIDO IP3, VORTA_VEN.ITEM_PEDIDO_LOTE L3
             WHERE IP3.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
               AND L3.SEQUENCIAL_ITEM_PEDIDO = IP3.SEQUENCIAL_ITEM_PEDIDO)) EXPEDIDO_PEDIDO_ATUAL
  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ROMANEIO R
 WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
   AND P.SITUACAO = 'A'
   AND P.SEQUENCIAL_ROMANEIO IS NOT NULL
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Items of the order whose product is grouped with similar ones.
const char* const kPedidoSimilares = R"sql(
SELECT 1
  FROM VORTA_VEN.ITEM_PEDIDO IP
 WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND (EXISTS (SELECT 1 FROM VORTA_VEN.GRUPO_PRODUTO G
                 WHERE G.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO)
        OR EXISTS (SELECT 1 FROM VORTA_VEN.GRUPO_PRODUTO G
                    WHERE G.PRODUTO_SUBSTITUIDO = IP.SEQUENCIAL_PRODUTO))
)sql";

const char* const kPedidoComposicao = R"sql(
SELECT NVL(PR.ROMANEIO_COMPOSICAO, 0) ROMANEIO_COMPOSICAO,
       NVL(VORTA_MAT.COMPOSICAO_VIRTUAL(PR.CODIGO_MATERIAL), 0) COMPOSICAO_VIRTUAL
  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO PR
 WHERE PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO
)sql";

const char* const kPossuiComposicao =
    "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a "
    "fazer a transferência de produtos Expedidos manualmente!";
const char* const kRestaramItens =
    "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\"";

// Empty or non-numeric text gives 0, which the methods here read as "nothing informed".
double NumeroDoCampo(const TEdit* campo) { return StrToFloatDef(Trim(campo->Text()), 0); }

TPanel* Painel(TF_eDocCancelamento* f, const char* nome) { return make<TPanel>(f, nome, f); }

}  // namespace

TF_eDocCancelamento::TF_eDocCancelamento(TComponent* owner)
    : TF_Single_Form5(owner), console_(dynamic_cast<TF_eDoc*>(owner)) {
  // When the owner is not the console, the global one is used. It may be null too, which is why
  // the uses of console_ are guarded, directly or through selecaoAberta.
  if (!console_) console_ = F_eDoc;
  SetName("F_eDocCancelamento");
  Caption = "Cancelamento";

  // The two buttons cross their names: B_Sair is the OK button and runs SpeedButton3Click, which
  // confirms, while SpeedButton3 is the exit button and runs B_SairClick, which leaves without
  // cancelling. Go by the captions when changing either handler.
  B_Sair->Caption = "&OK";
  B_Sair->Hint = "Confirma os dados";
  B_Sair->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  SpeedButton3 = make<TSpeedButton>(this, "SpeedButton3", ToolBar1);
  SpeedButton3->Caption = "&Sair";
  SpeedButton3->Hint = "Fecha a tela";
  SpeedButton3->Flat = true;
  SpeedButton3->OnClick = [this](TObject* s) { B_SairClick(s); };

  pnlJustificativa = Painel(this, "pnlJustificativa");
  MemoJustificativaCancelamento =
      make<TMemo>(this, "MemoJustificativaCancelamento", pnlJustificativa);

  pnlMotivoCancelamento = Painel(this, "pnlMotivoCancelamento");
  rdbDesistenciaVenda = make<TRadioButton>(this, "rdbDesistenciaVenda", pnlMotivoCancelamento);
  rdbDesistenciaVenda->Caption = "Desistência da Venda";
  // Checked before OnClick is attached, because the handler reconfigures panels and columns that
  // are created further down.
  rdbDesistenciaVenda->SetChecked(true);
  rdbDesistenciaVenda->OnClick = [this](TObject* s) { rdbDesistenciaVendaClick(s); };
  rdbNovoFaturamento = make<TRadioButton>(this, "rdbNovoFaturamento", pnlMotivoCancelamento);
  rdbNovoFaturamento->Caption = "Novo Faturamento";
  rdbNovoFaturamento->OnClick = [this](TObject* s) { rdbNovoFaturamentoClick(s); };

  auto teclaF3 = [this](TObject* s, Word& k, TShiftState sh) { CampoKeyDown(s, k, sh); };
  pnlRecepcaoFisica = Painel(this, "pnlRecepcaoFisica");
  edtRecepcaoFisica = make<TEdit>(this, "edtRecepcaoFisica", pnlRecepcaoFisica);
  edtRecepcaoFisica->OnExit = [this](TObject* s) { edtRecepcaoFisicaExit(s); };
  edtRecepcaoFisica->OnKeyDown = teclaF3;
  spBtnPesquisaRecepFisica =
      make<TSpeedButton>(this, "spBtnPesquisaRecepFisica", pnlRecepcaoFisica);
  spBtnPesquisaRecepFisica->OnClick = [this](TObject* s) { spBtnPesquisaRecepFisicaClick(s); };

  pnlPedidoDestino = Painel(this, "pnlPedidoDestino");
  edtPedidoDestino = make<TEdit>(this, "edtPedidoDestino", pnlPedidoDestino);
  edtPedidoDestino->OnExit = [this](TObject* s) { edtPedidoDestinoExit(s); };
  edtPedidoDestino->OnKeyDown = teclaF3;
  spBtnPesquisaPedidoDestino =
      make<TSpeedButton>(this, "spBtnPesquisaPedidoDestino", pnlPedidoDestino);
  spBtnPesquisaPedidoDestino->OnClick = [this](TObject* s) { spBtnPesquisaPedidoDestinoClick(s); };
  btnTranferenciaExpedicao = make<TButton>(this, "btnTranferenciaExpedicao", pnlPedidoDestino);
  btnTranferenciaExpedicao->Caption = "Transferir Expedição";
  btnTranferenciaExpedicao->Hint = "Transferir Expedição do Pedido Origem para o Pedido Destino";
  btnTranferenciaExpedicao->OnClick = [this](TObject* s) { btnTranferenciaExpedicaoClick(s); };

  pnlRealizouTransferencia = Painel(this, "pnlRealizouTransferencia");
  ckbRealizaTransferencia =
      make<TCheckBox>(this, "ckbRealizaTransferencia", pnlRealizouTransferencia);
  ckbRealizaTransferencia->Caption = "Realizou Transferência dos Produtos Expedidos";
  // The user cannot tick this box: its state is set from the result of a transfer and is what
  // verificaTransferenciaConcluida reads for a single document.
  ckbRealizaTransferencia->SetEnabled(false);

  pnlDocumentosItensLeitor = Painel(this, "pnlDocumentosItensLeitor");
  gbDocumentosItensLeitor =
      make<TGroupBox>(this, "gbDocumentosItensLeitor", pnlDocumentosItensLeitor);
  gbDocumentosItensLeitor->Caption = " Documentos com Leitor ";
  // The grid shows the console's own selection, so a value typed in a cell goes into the row the
  // console will read. Without a console it has no data.
  dtsDocumentosComLeitor =
      FonteDe(this, "dtsDocumentosComLeitor", console_ ? console_->Q_NFeSelecionada : nullptr);
  cxGridDocumentos = make<TcxGrid>(this, "cxGridDocumentos", gbDocumentosItensLeitor);
  cxGridDocumentosDBTableView1 = make<TcxGridDBTableView>(this, "cxGridDocumentosDBTableView1");
  cxGridDocumentosDBTableView1->DataController.SetDataSource(dtsDocumentosComLeitor);
  cxGridDocumentosDBTableView1->OptionsSelection.MultiSelect = true;
  cxGridDocumentosDBTableView1->OnFocusedRecordChanged = [this](TObject* s) {
    cxGridDocumentosFocusedRecordChanged(s);
  };
  cxGridDocumentos->AddLevel(cxGridDocumentosDBTableView1);
  cxGridDocumentos->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    cxGridDocumentosKeyDown(s, k, sh);
  };
  auto coluna = [this](const char* nome, const char* campo, const char* titulo, bool edita) {
    TcxGridDBColumn* c = cxGridDocumentosDBTableView1->CreateColumn(nome);
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
    c->Options.Editing = edita;
    return c;
  };
  colNumeroDocumento = coluna("colNumeroDocumento", "NUMERO_DOCUMENTO", "Documento", false);
  colRecepcaoFisica = coluna("colRecepcaoFisica", "ID_RECEPCAO_PRODUTO", "Recepção Física", true);
  colRecepcaoFisica->Properties.OnChange = [this](TObject* s) { colRecepcaoFisicaChange(s); };
  colRecepcaoFisica->Properties.OnButtonClick = [this](TObject* s, int b) {
    colRecepcaoFisicaButtonClick(s, b);
  };
  colPedidoDestino =
      coluna("colPedidoDestino", "SEQUENCIAL_PEDIDO_DESTINO", "Pedido Destino", true);
  colPedidoDestino->Properties.OnChange = [this](TObject* s) { colPedidoDestinoChange(s); };
  colPedidoDestino->Properties.OnButtonClick = [this](TObject* s, int b) {
    colPedidoDestinoButtonClick(s, b);
  };
  colTransferenciaExpedicao = coluna("colTransferenciaExpedicao", "FINALIZADA_TRANFERENCIA_PEDIDO",
                                     "Transferência Expedição", false);
  colTransferenciaExpedicao->Properties.CheckBox = true;
  colTransferenciaExpedicao->Properties.ValueChecked = "1";
  colTransferenciaExpedicao->Properties.ValueUnchecked = "0";
  colBotaoTransferencia = coluna("colBotaoTransferencia", "BOTAO_TRANFERENCIA_PEDIDO", "", false);
  colBotaoTransferencia->Properties.OnButtonClick = [this](TObject* s, int b) {
    colBotaoTransferenciaButtonClick(s, b);
  };
}

// ---- the selection ------------------------------------------------------------------

TQuery* TF_eDocCancelamento::selecao() const {
  // Null without a console. Code that touches rows goes through selecaoAberta, which covers both a
  // null and a closed query.
  return console_ ? console_->Q_NFeSelecionada : nullptr;
}

bool TF_eDocCancelamento::selecaoAberta() const { return selecao() && selecao()->Active(); }

// Reads the current row. A closed or empty selection and a null field all give 0, so callers can
// test for 0 without knowing which case it was.
double TF_eDocCancelamento::valorLinha(const char* campo) const {
  if (!selecaoAberta() || selecao()->IsEmpty()) return 0;
  return ValorOuZero(selecao()->FieldByName(campo)->Value());
}

// Expects an open selection. The row is posted at once, which leaves the query out of edit state
// for the loops that move over it. Edit is called only when the row is not already being edited or
// inserted.
void TF_eDocCancelamento::gravaLinha(const char* campo, const Variant& valor) {
  TQuery* q = selecao();
  if (q->State() != dsEdit && q->State() != dsInsert) q->Edit();
  q->FieldByName(campo)->SetValue(valor);
  q->Post();
}

// With a single document the text box comes first and the row is the fallback; with the grid in
// use the row alone counts, because each document has its own reception.
double TF_eDocCancelamento::recepcaoInformada() const {
  if (!vVariosDocumentosComLeitor && !Trim(edtRecepcaoFisica->Text()).empty())
    return NumeroDoCampo(edtRecepcaoFisica);
  return valorLinha("ID_RECEPCAO_PRODUTO");
}

// Same precedence as recepcaoInformada: the box for one document, the row's
// SEQUENCIAL_PEDIDO_DESTINO otherwise.
double TF_eDocCancelamento::pedidoDestinoInformado() const {
  if (!vVariosDocumentosComLeitor && !Trim(edtPedidoDestino->Text()).empty())
    return NumeroDoCampo(edtPedidoDestino);
  return valorLinha("SEQUENCIAL_PEDIDO_DESTINO");
}

// ---- opening ------------------------------------------------------------------------

void TF_eDocCancelamento::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  vConfirma = false;
}

// The order matters. The selection is scanned and cleaned first, the parameters are derived from
// those counts, and the reason's fields depend on both. configuraTransferencia comes last because
// it reads whether the grid panel ended up visible.
void TF_eDocCancelamento::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  oldPedido = newPedido = 0;
  edtRecepcaoFisica->Clear();
  edtPedidoDestino->Clear();
  ckbRealizaTransferencia->SetChecked(false);
  verificaPedidoItensLeitor();
  limpaDocumentosComLeitor();
  configuraParametrosCancelamento();
  configuraMotivo();
  if (selecaoAberta()) {
    TQuery* q = selecao();
    q->SetFiltered(false);
    // Leaves in view only documents with at least one item read by barcode reader, so the later
    // loops over the selection ask nothing about the others. Set after the counting above, which
    // goes over the rows before this filter exists.
    q->SetFilter(
        [](TDataSet& ds) { return ValorOuZero(ds.FieldByName("QTD_ITENS_LEITOR")->Value()) >= 1; });
    q->SetFiltered(true);
  }
  configuraTransferencia();
}

void TF_eDocCancelamento::verificaPedidoItensLeitor() {
  vExistePedidoItensLeitor = false;
  if (!selecaoAberta()) return;
  TQuery* q = selecao();
  for (q->First(); !q->Eof(); q->Next())
    if (ValorOuZero(q->FieldByName("QTD_ITENS_LEITOR")->Value()) > 0) {
      vExistePedidoItensLeitor = true;
      break;
    }
}

// Clears receptions and destinations left in the rows by an earlier opening, so that they are not
// taken as answers now, and counts the documents with reader items along the way.
void TF_eDocCancelamento::limpaDocumentosComLeitor() {
  vQtdNfeSelecComLeitor = 0;
  if (!selecaoAberta()) return;
  TQuery* q = selecao();
  for (q->First(); !q->Eof(); q->Next()) {
    q->Edit();
    q->FieldByName("ID_RECEPCAO_PRODUTO")->Clear();
    q->FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->Clear();
    q->Post();
    if (ValorOuZero(q->FieldByName("QTD_ITENS_LEITOR")->Value()) > 0) ++vQtdNfeSelecComLeitor;
  }
  // Back to the first row, because the company and note are later read from the current one.
  q->First();
}

void TF_eDocCancelamento::configuraParametrosCancelamento() {
  // Reset before the early return, so that a closed selection does not keep flags from a previous
  // showing.
  vExigeRecepcaoFisicaDesistencia = vNotaFaturamento = vRecepcaoAutomatica =
      vVariosDocumentosComLeitor = false;
  if (!selecaoAberta()) {
    // Only the justification is asked.
    for (TPanel* p :
         {pnlMotivoCancelamento, pnlRecepcaoFisica, pnlPedidoDestino, pnlDocumentosItensLeitor})
      p->SetVisible(false);
    return;
  }
  vNotaFaturamento = console_->TabSheetRomaneio->Visible();
  // The parameters are those of the current row's company, here the first document. If no row is
  // found, both flags stay false.
  Owned<TQuery> p = AbreQuery(
      kParametrosCancelamento,
      {{"CODIGO_EMPRESA",
        selecao()->IsEmpty() ? Variant() : selecao()->FieldByName("CODIGO_EMPRESA")->Value()}});
  if (!p->IsEmpty()) {
    vExigeRecepcaoFisicaDesistencia = p->FieldByName("EXIGE_RECEPCAO_CANCELAMENTO")->AsFloat() == 1;
    vRecepcaoAutomatica = p->FieldByName("REALIZA_RECEPCAO_AUTO")->AsFloat() == 1;
  }
  // The single-value panels serve exactly one document with reader items. With two or more, and a
  // reception required, the grid is shown instead, since one box could not hold a value for each
  // document.
  const bool umComLeitor = vExistePedidoItensLeitor && vQtdNfeSelecComLeitor == 1;
  const bool recepcao = vExigeRecepcaoFisicaDesistencia && umComLeitor;
  pnlRecepcaoFisica->SetVisible(recepcao);
  pnlRecepcaoFisica->SetEnabled(recepcao);
  edtRecepcaoFisica->SetEnabled(recepcao);
  spBtnPesquisaRecepFisica->SetEnabled(recepcao);
  pnlPedidoDestino->SetVisible(umComLeitor);
  pnlMotivoCancelamento->SetVisible(vExistePedidoItensLeitor);
  pnlDocumentosItensLeitor->SetVisible(vExigeRecepcaoFisicaDesistencia &&
                                       vQtdNfeSelecComLeitor > 1);
  vVariosDocumentosComLeitor = pnlDocumentosItensLeitor->Visible();
  // Without the console's shipment tab, the reason, receptions and destinations do not apply, and
  // the justification is what remains. This comes last so that it overrides the visibilities set
  // above.
  if (!vNotaFaturamento)
    for (TPanel* p :
         {pnlMotivoCancelamento, pnlRecepcaoFisica, pnlPedidoDestino, pnlDocumentosItensLeitor})
      p->SetVisible(false);
}

// Begins with both single fields disabled and then enables the one that fits the reason, so each
// early return leaves a consistent screen.
void TF_eDocCancelamento::configuraMotivo() {
  edtRecepcaoFisica->SetEnabled(false);
  spBtnPesquisaRecepFisica->SetEnabled(false);
  edtPedidoDestino->SetEnabled(false);
  spBtnPesquisaPedidoDestino->SetEnabled(false);
  if (!vNotaFaturamento || !vExistePedidoItensLeitor) return;
  const bool desistencia = rdbDesistenciaVenda->Checked();
  if (vQtdNfeSelecComLeitor == 1) {
    if (desistencia) {
      // Changing the reason empties the field of the other one, so a leftover destination does not
      // appear beside a reception. The tick goes with it, as it refers to that destination.
      if (!Trim(edtPedidoDestino->Text()).empty()) {
        edtPedidoDestino->Clear();
        ckbRealizaTransferencia->SetChecked(false);
      }
      pnlRecepcaoFisica->SetVisible(true);
      edtRecepcaoFisica->SetEnabled(vExigeRecepcaoFisicaDesistencia);
      spBtnPesquisaRecepFisica->SetEnabled(vExigeRecepcaoFisicaDesistencia);
    } else {
      if (!Trim(edtRecepcaoFisica->Text()).empty()) edtRecepcaoFisica->Clear();
      edtPedidoDestino->SetEnabled(true);
      spBtnPesquisaPedidoDestino->SetEnabled(true);
    }
    return;
  }
  // One document was handled above and none was excluded earlier, so more than one document has
  // reader items from here on.
  const bool varios = vQtdNfeSelecComLeitor > 1;
  if (desistencia)
    pnlDocumentosItensLeitor->SetVisible((vExigeRecepcaoFisicaDesistencia || vRecepcaoAutomatica) &&
                                         varios);
  else
    pnlDocumentosItensLeitor->SetVisible(varios);
  colRecepcaoFisica->Visible = desistencia;
  colRecepcaoFisica->Options.Editing = !vRecepcaoAutomatica;
  // With automatic reception the user does not supply the number: the cell is read-only and its
  // search button no longer has a handler.
  if (vRecepcaoAutomatica) colRecepcaoFisica->Properties.OnButtonClick = nullptr;
  colPedidoDestino->Visible = !desistencia;
  // This has the last word on the grid. Automatic reception shows it for either reason; with
  // neither automatic nor required reception it appears only for a new invoicing, where
  // destinations are needed; with a required reception the visibility chosen above stands.
  if (vRecepcaoAutomatica)
    pnlDocumentosItensLeitor->SetVisible(true);
  else if (!vExigeRecepcaoFisicaDesistencia)
    pnlDocumentosItensLeitor->SetVisible(!desistencia);
}

// Transfers belong to a new invoicing. A single document uses the button and the tick box, several
// use the grid's own columns, so the two sets are not visible together.
void TF_eDocCancelamento::configuraTransferencia() {
  const bool novo = rdbNovoFaturamento->Checked();
  const bool grade = pnlDocumentosItensLeitor->Visible();
  btnTranferenciaExpedicao->SetVisible(!grade && novo);
  pnlRealizouTransferencia->SetVisible(!grade && novo);
  colTransferenciaExpedicao->Visible = grade && novo;
  colBotaoTransferencia->Visible = grade && novo;
}

// ---- the reason ---------------------------------------------------------------------

void TF_eDocCancelamento::rdbDesistenciaVendaClick(TObject*) {
  // Transfers belong to the other reason, so they are undone before this one takes effect. If the
  // undo is refused, the choice goes back to new invoicing and Abort leaves the fields as they
  // were.
  if (!desfazerTransferencia()) {
    rdbNovoFaturamento->SetChecked(true);
    Abort();
  }
  configuraMotivo();
  configuraTransferencia();
}

void TF_eDocCancelamento::rdbNovoFaturamentoClick(TObject*) {
  // Nothing to undo here: transfers are made under this reason, and leaving it has already
  // reversed them.
  configuraMotivo();
  configuraTransferencia();
}

// ---- physical reception -------------------------------------------------------------

void TF_eDocCancelamento::ValidarRecepcaoFisica() {
  // No reception informed passes here; whether one is obligatory is decided in SpeedButton3Click,
  // so the user can leave an empty field and go on.
  const double recepcao = recepcaoInformada();
  if (recepcao == 0) return;
  Owned<TQuery> q =
      AbreQuery(kRecepcaoFisica, {{"ID_RECEPCAO_PRODUTO", Variant(recepcao)},
                                  {"CODIGO_EMPRESA", Variant(valorLinha("CODIGO_EMPRESA"))},
                                  {"SEQUENCIAL_NOTA", Variant(valorLinha("SEQUENCIAL_NOTA"))}});
  // COUNT without grouping returns a row even when nothing matches, so QTDE can be read without
  // testing for an empty result.
  if (q->FieldByName("QTDE")->AsFloat() > 0) return;
  const std::string texto =
      "não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! "
      "Por favor, verifique!";
  // In the grid the user needs to know which row is refused, so the message names the document.
  if (vVariosDocumentosComLeitor)
    Recusa("Documento Nº " + selecao()->FieldByName("NUMERO_DOCUMENTO")->AsString() + ", " + texto);
  Recusa(
      "Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!");
}

void TF_eDocCancelamento::edtRecepcaoFisicaExit(TObject*) { ValidarRecepcaoFisica(); }

// Writes the current row's company and note into the markers of the text, so the list offers
// receptions of that note only. For company 3 the condition becomes RP.CODIGO_EMPRESA = 3. In the
// grid the row must be the right one before the search opens.
std::string TF_eDocCancelamento::sqlPesquisaRecepcaoFisica() {
  std::string sql = StringReplace(kPesquisaRecepcaoFisica, "/*EMPRESA*/",
                                  NumeroSQL(valorLinha("CODIGO_EMPRESA")), false, false);
  return StringReplace(sql, "/*NOTA*/", NumeroSQL(valorLinha("SEQUENCIAL_NOTA")), false, false);
}

void TF_eDocCancelamento::pesquisaCampo(const std::string& sql, TEdit* campo, int colunaPadrao,
                                        void (TF_eDocCancelamento::*saida)(TObject*)) {
  // Focus goes to the field first, so a field being left runs its own exit check before the search
  // opens.
  if (campo->CanFocus()) campo->SetFocus();
  const Variant escolhido = F_PesquisaGlobal5->Open(sql, 1, "", pgWordSearch, 3, colunaPadrao);
  if (escolhido.IsNull()) return;
  // Setting the text by program is not the same as leaving the field, so the exit handler is
  // called by hand to validate the choice. A cancelled search returned above, with the field
  // untouched.
  campo->SetText(escolhido.AsString());
  (this->*saida)(campo);
}

// The grid counterpart of pesquisaCampo: the choice goes into the current row and is posted. A
// cancelled search leaves the row as it was.
void TF_eDocCancelamento::pesquisaLinha(const std::string& sql, const char* coluna) {
  const Variant escolhido = F_PesquisaGlobal5->Open(sql, 1, "", pgWordSearch, 3, 1);
  if (!escolhido.IsNull()) gravaLinha(coluna, escolhido);
}

void TF_eDocCancelamento::spBtnPesquisaRecepFisicaClick(TObject*) {
  pesquisaCampo(sqlPesquisaRecepcaoFisica(), edtRecepcaoFisica, 1,
                &TF_eDocCancelamento::edtRecepcaoFisicaExit);
}

void TF_eDocCancelamento::colRecepcaoFisicaButtonClick(TObject*, int) {
  pesquisaLinha(sqlPesquisaRecepcaoFisica(), "ID_RECEPCAO_PRODUTO");
}

void TF_eDocCancelamento::colRecepcaoFisicaChange(TObject*) {
  if (rdbDesistenciaVenda->Checked()) ValidarRecepcaoFisica();
  ValidaPedidoDestino();
}

void TF_eDocCancelamento::cxGridDocumentosFocusedRecordChanged(TObject*) {
  // Checks the reception of the row that has just become current, since ValidarRecepcaoFisica
  // reads from there.
  if (rdbDesistenciaVenda->Checked() && pnlDocumentosItensLeitor->Visible())
    ValidarRecepcaoFisica();
}

// ---- destination order ----------------------------------------------------------------

void TF_eDocCancelamento::ValidaPedidoDestino() {
  // A finished transfer ends the check early: the boxes moved to the destination would now count
  // as its own and get the order refused.
  const bool novo = rdbNovoFaturamento->Checked();
  const bool feita =
      novo && ((pnlRealizouTransferencia->Visible() && ckbRealizaTransferencia->Checked()) ||
               (pnlDocumentosItensLeitor->Visible() && selecaoAberta() &&
                valorLinha("FINALIZADA_TRANFERENCIA_PEDIDO") > 0));
  const double destino = pedidoDestinoInformado();
  if (destino == 0 || feita) return;
  // Tells whether the order came from the single field or from the grid row, so that a refusal
  // clears the place where it was typed.
  const bool campoUnico = edtPedidoDestino->Visible() && edtPedidoDestino->CanFocus() &&
                          !Trim(edtPedidoDestino->Text()).empty();
  auto limpa = [&] {
    if (campoUnico) {
      edtPedidoDestino->Clear();
      ckbRealizaTransferencia->SetChecked(false);
    } else if (selecaoAberta() && !selecao()->FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->IsNull()) {
      gravaLinha("SEQUENCIAL_PEDIDO_DESTINO", Variant());
    }
  };
  Owned<TQuery> q =
      AbreQuery(kSituacaoPedido, {{"SEQUENCIAL_PEDIDO", Variant(destino)},
                                  {"CODIGO_EMPRESA", Variant(valorLinha("CODIGO_EMPRESA"))}});
  // The query aggregates, so it returns one row even for an unknown order. TOTAL is 0 when the
  // order does not exist, belongs to another company, is not approved or has no shipment.
  if (q->FieldByName("TOTAL")->AsFloat() == 0)
    Recusa(
        "Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não está na situação de Aprovado! Por favor, verifique!");
  // Boxes are a reason to refuse here only if the shipment is already dispatched. With EXPEDIDO =
  // 1 and 3 boxes on other orders of the shipment, the first test refuses; with none on the others
  // but 2 on this order, the second does. An undispatched shipment passes both.
  const bool expedido = ValorOuZero(q->FieldByName("EXPEDIDO")->Value()) == 1;
  if (expedido && ValorOuZero(q->FieldByName("EXPEDIDO_PEDIDO")->Value()) > 0) {
    MessageDlg(
        "Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!",
        mtWarning, {mbOK});
    // Cleared before Abort, because nothing after Abort runs and the refused order would otherwise
    // stay informed.
    limpa();
    Abort();
  }
  if (expedido && ValorOuZero(q->FieldByName("EXPEDIDO_PEDIDO_ATUAL")->Value()) > 0) {
    MessageDlg(
        "Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!",
        mtWarning, {mbOK});
    limpa();
    Abort();
  }
  // One item with a similar product, on either side of the substitution, is enough to refuse the
  // order.
  if (!AbreQuery(kPedidoSimilares, {{"SEQUENCIAL_PEDIDO", Variant(destino)}})->IsEmpty())
    Recusa(std::string(kPossuiComposicao) + " ");
  Owned<TQuery> composicao =
      AbreQuery(kPedidoComposicao, {{"SEQUENCIAL_PEDIDO", Variant(destino)}});
  if (!composicao->IsEmpty() && (composicao->FieldByName("ROMANEIO_COMPOSICAO")->AsFloat() == 1 ||
                                 composicao->FieldByName("COMPOSICAO_VIRTUAL")->AsFloat() == 1))
    Recusa(kPossuiComposicao);
}

// Stricter than ValidaPedidoDestino about the order's own boxes: they refuse it even if the
// shipment is not dispatched. This is skipped when the destination did not change, since boxes
// there may be the ones transferred from this dialog.
bool TF_eDocCancelamento::ValidaPedido(double vOrigem, double vDestino, double vOldDestino) {
  if (vOrigem == vDestino) {
    MessageDlg("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! ",
               mtWarning, {mbOK});
    return false;
  }
  if (vDestino != vOldDestino) {
    Owned<TQuery> q =
        AbreQuery(kSituacaoPedido, {{"SEQUENCIAL_PEDIDO", Variant(vDestino)},
                                    {"CODIGO_EMPRESA", Variant(valorLinha("CODIGO_EMPRESA"))}});
    if (ValorOuZero(q->FieldByName("EXPEDIDO_PEDIDO_ATUAL")->Value()) > 0) {
      MessageDlg(
          "Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!",
          mtWarning, {mbOK});
      return false;
    }
  }
  return true;
}

void TF_eDocCancelamento::edtPedidoDestinoExit(TObject*) {
  // Runs first because it may clear the box and abort; newPedido has to be read from the text that
  // survives it. On an abort oldPedido keeps the earlier order.
  ValidaPedidoDestino();
  newPedido = NumeroDoCampo(edtPedidoDestino);
  auto mostra = [this](double pedido) {
    edtPedidoDestino->SetText(pedido > 0 ? FormatFloat("0", pedido) : "");
  };
  // A refused order leaves the earlier one in force, on screen too.
  if (newPedido > 0 && !ValidaPedido(valorLinha("SEQUENCIAL_PEDIDO"), newPedido, oldPedido)) {
    newPedido = oldPedido;
    mostra(oldPedido);
  }
  // Leaving an earlier order means taking the boxes back from it first. From 500 to 620, a
  // successful undo unticks the box and 620 becomes oldPedido; a refused one puts 500 back on
  // screen and in both variables. Emptying the box counts as a change to 0 and undoes as well.
  if (oldPedido > 0 && oldPedido != newPedido) {
    if (!desfazerTransferencia()) {
      mostra(oldPedido);
      newPedido = oldPedido;
    } else {
      ckbRealizaTransferencia->SetChecked(false);
    }
  }
  oldPedido = newPedido;
}

std::string TF_eDocCancelamento::sqlPesquisaPedidoDestino() {
  return StringReplace(kPesquisaPedidoDestino, "/*EMPRESA*/",
                       NumeroSQL(valorLinha("CODIGO_EMPRESA")), false, false);
}

void TF_eDocCancelamento::spBtnPesquisaPedidoDestinoClick(TObject*) {
  // Goes through edtPedidoDestinoExit, so an order picked from the list gets the same checks and
  // undo as a typed one.
  pesquisaCampo(sqlPesquisaPedidoDestino(), edtPedidoDestino, 2,
                &TF_eDocCancelamento::edtPedidoDestinoExit);
}

void TF_eDocCancelamento::colPedidoDestinoButtonClick(TObject*, int) {
  pesquisaLinha(sqlPesquisaPedidoDestino(), "SEQUENCIAL_PEDIDO_DESTINO");
}

void TF_eDocCancelamento::colPedidoDestinoChange(TObject*) {
  if (!selecaoAberta()) return;
  const double nota = valorLinha("SEQUENCIAL_NOTA");
  // The row already holds the new order when this runs, so the earlier one has to come from
  // destinoAceito_, which keeps the last accepted destination by note. A note seen for the first
  // time has 0 there.
  auto aceito = std::find_if(destinoAceito_.begin(), destinoAceito_.end(),
                             [&](const auto& d) { return d.first == nota; });
  const double anterior = aceito == destinoAceito_.end() ? 0 : aceito->second;
  const double novo = valorLinha("SEQUENCIAL_PEDIDO_DESTINO");
  if (anterior > 0 && anterior != novo &&
      !desfazerTransferenciaDocumento(valorLinha("SEQUENCIAL_PEDIDO"), anterior)) {
    // The boxes are still on the earlier order: it stays the row's destination.
    selecao()->FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->SetValue(Variant(anterior));
    return;
  }
  // The boxes have come back from the earlier order, so the row may no longer count as
  // transferred.
  if (anterior > 0 && anterior != novo)
    selecao()->FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")->SetValue(Variant(0));
  // Checked before it is remembered: an order that aborts here is not recorded as accepted.
  ValidaPedidoDestino();
  if (aceito == destinoAceito_.end())
    destinoAceito_.emplace_back(nota, novo);
  else
    aceito->second = novo;
}

// The clerk types the notes' receptions or destinations down the column:
// Enter goes on to the next row's cell. The value was checked (and an
// earlier transfer undone) as the cell changed.
void TF_eDocCancelamento::cxGridDocumentosKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key != VK_RETURN || !selecaoAberta()) return;
  // The column to fill follows the reason: receptions for a sale given up, destinations for a new
  // invoicing.
  TcxGridDBColumn* editavel = rdbDesistenciaVenda->Checked() ? colRecepcaoFisica : colPedidoDestino;
  TcxGridDBTableView* vista = cxGridDocumentosDBTableView1;
  if (vista->FocusedColumn() != editavel) return;
  const int linha = vista->FocusedRowIndex();
  // Stays on the last row instead of running past it. With 4 rows, index 2 moves to 3 and index 3
  // stays.
  if (linha >= 0 && linha + 1 < vista->RowCount()) vista->SetFocusedRowIndex(linha + 1);
  vista->SetFocusedColumn(editavel);
  // Zeroing the key marks it as handled, so Enter has no further effect after the move.
  Key = 0;
}

// F3 opens the search of the field that has the focus, and does nothing while that field's button
// is disabled, so the key cannot get round the reason chosen.
void TF_eDocCancelamento::CampoKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  if (Sender == edtRecepcaoFisica && spBtnPesquisaRecepFisica->Enabled())
    spBtnPesquisaRecepFisica->userClick();
  else if (Sender == edtPedidoDestino && spBtnPesquisaPedidoDestino->Enabled())
    spBtnPesquisaPedidoDestino->userClick();
}

// ---- transfers ----------------------------------------------------------------------

std::unique_ptr<TTransferenciaExpedicao> TF_eDocCancelamento::telaTransferencia() {
  // Each call creates a new window, so nothing is remembered in it between a transfer and its
  // undo; that memory is transferencias_.
  if (!CriaTransferenciaExpedicao) TelaIndisponivel("TF_ExportacaoProdutosExpedidos");
  return CriaTransferenciaExpedicao(this);
}

// The pair is recorded before the transfer runs, so boxes moved by a partial or interrupted
// transfer can still be taken back. Repeating the transfer for the same orders does not record it
// twice. The result is true only when the window reports the transfer as finished.
bool TF_eDocCancelamento::transfere(double AOrigem, double ADestino) {
  std::unique_ptr<TTransferenciaExpedicao> tela = telaTransferencia();
  // Boxes may have moved even when some are left: the transfer is undone
  // as a whole until the cancellation is confirmed.
  if (std::find(transferencias_.begin(), transferencias_.end(), std::pair{AOrigem, ADestino}) ==
      transferencias_.end())
    transferencias_.emplace_back(AOrigem, ADestino);
  tela->SetarPedidoOrigemDestino(AOrigem, ADestino);
  return tela->vFinalizadaTransferencia();
}

bool TF_eDocCancelamento::desfaz(double AOrigem, double ADestino) {
  auto feita =
      std::find(transferencias_.begin(), transferencias_.end(), std::pair{AOrigem, ADestino});
  if (feita == transferencias_.end()) return true;  // nothing was moved
  // A refused undo leaves the pair recorded, so it is tried again at the next change of reason or
  // on closing.
  if (!telaTransferencia()->DesfazerTransferenciaPedidoOrigemDestino(AOrigem, ADestino))
    return false;
  transferencias_.erase(
      std::find(transferencias_.begin(), transferencias_.end(), std::pair{AOrigem, ADestino}));
  return true;
}

void TF_eDocCancelamento::btnTranferenciaExpedicaoClick(TObject*) {
  // Loads vPedidoDestino from the box; under a sale given up it becomes 0, and the method ends
  // there.
  carregaDadosCancelamento();
  if (vPedidoDestino < 1 || !selecaoAberta()) return;
  const bool finalizada = transfere(valorLinha("SEQUENCIAL_PEDIDO"), vPedidoDestino);
  ckbRealizaTransferencia->SetChecked(finalizada);
  // Marks this order as the one in force, so that edtPedidoDestinoExit undoes the transfer if
  // another is typed later.
  oldPedido = vPedidoDestino;
  if (ckbRealizaTransferencia->Checked())
    MessageDlg("Transferência Concluída", mtInformation, {mbOK});
  else
    MessageDlg(kRestaramItens, mtWarning, {mbOK});
}

void TF_eDocCancelamento::colBotaoTransferenciaButtonClick(TObject*, int) {
  if (!selecaoAberta()) return;
  // Here the destination comes from the row rather than the box. The value serves this transfer;
  // carregaDadosCancelamento replaces it when the answer is delivered.
  vPedidoDestino =
      rdbNovoFaturamento->Checked() ? static_cast<int>(valorLinha("SEQUENCIAL_PEDIDO_DESTINO")) : 0;
  if (vPedidoDestino <= 0) return;
  const bool finalizada = transfere(valorLinha("SEQUENCIAL_PEDIDO"), vPedidoDestino);
  if (finalizada) MessageDlg("Transferência Concluída", mtInformation, {mbOK});
  // A partial transfer writes 0, which keeps verificaTransferenciaConcluida from letting the
  // cancellation through until the rest is moved.
  gravaLinha("FINALIZADA_TRANFERENCIA_PEDIDO", Variant(finalizada ? 1 : 0));
}

bool TF_eDocCancelamento::desfazerTransferencia() {
  // After confirmation the transfers are part of the cancellation and must stay, which is why
  // SpeedButton3Click sets vConfirma before closing. True means that nothing stands in the way,
  // not that something was undone.
  if (!vNotaFaturamento || !selecaoAberta() || vConfirma) return true;
  // Every transfer made from the dialog goes back, whatever reason is now
  // chosen: only the transfers made, so an order's own boxes never move.
  bool resultado = true;
  // Loops over a copy, because desfaz erases from transferencias_ and would invalidate the
  // iterators of a loop over the original.
  const auto feitas = transferencias_;
  for (const auto& [origem, destino] : feitas) {
    // Stops at the first refusal; pairs already undone are gone from the list and the others
    // remain for another attempt.
    if (!resultado) break;
    resultado = desfaz(origem, destino);
    if (!resultado || !pnlDocumentosItensLeitor->Visible()) continue;
    // The grid rows must follow the boxes: after undoing 100 to 200, each row with origin 100 and
    // destination 200 goes back to not transferred.
    TQuery* q = selecao();
    for (q->First(); !q->Eof(); q->Next())
      if (valorLinha("SEQUENCIAL_PEDIDO") == origem &&
          valorLinha("SEQUENCIAL_PEDIDO_DESTINO") == destino)
        gravaLinha("FINALIZADA_TRANFERENCIA_PEDIDO", Variant(0));
  }
  return resultado;
}

bool TF_eDocCancelamento::desfazerTransferenciaDocumento(double AOrigem, double ADestino) {
  // The limits of desfazerTransferencia apply here too, and a missing origin or destination means
  // there is nothing to take back.
  if (!vNotaFaturamento || !selecaoAberta() || vConfirma || AOrigem <= 0 || ADestino <= 0)
    return true;
  return desfaz(AOrigem, ADestino);
}

bool TF_eDocCancelamento::verificaTransferenciaConcluida() {
  // Stays true when neither branch applies, as for a sale given up, where no transfer is expected.
  bool concluida = true;
  try {
    if (pnlRealizouTransferencia->Visible() && vNotaFaturamento) {
      concluida = ckbRealizaTransferencia->Checked();
    } else if (rdbNovoFaturamento->Checked() && pnlDocumentosItensLeitor->Visible() &&
               selecaoAberta()) {
      TQuery* q = selecao();
      // Stops at the first document whose transfer is not finished; one is enough to hold back the
      // whole cancellation.
      for (q->First(); !q->Eof() && concluida; q->Next())
        concluida = valorLinha("FINALIZADA_TRANFERENCIA_PEDIDO") == 1;
    }
  } catch (const EAbort&) {
    // Caught ahead of the general handler, so a silent abort is passed on instead of being
    // reported as an unfinished transfer.
    throw;
  } catch (const std::exception&) {
    // If the state cannot be read, it counts as not finished, which blocks the cancellation
    // instead of letting it go on.
    concluida = false;
  }
  if (!concluida)
    MessageDlg(
        "ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição.",
        mtWarning, {mbOK});
  return concluida;
}

// ---- the answer ---------------------------------------------------------------------

void TF_eDocCancelamento::carregaDadosCancelamento() {
  // Keeps only the value that belongs to the reason: "D" carries the reception and "N" the
  // destination order, with the other at 0. For several documents the individual values are in the
  // selection's rows.
  const bool desistencia = rdbDesistenciaVenda->Checked();
  vMotivoCancelamento = desistencia ? "D" : "N";
  vRecepcaoFisica = desistencia ? StrToIntDef(Trim(edtRecepcaoFisica->Text()), 0) : 0;
  vPedidoDestino = desistencia ? 0 : StrToIntDef(Trim(edtPedidoDestino->Text()), 0);
}

bool TF_eDocCancelamento::validaJustificativa(const std::string& justificativa) {
  // The limit is inclusive: a text of 14 characters is refused and one of 15 passes.
  if (Length(justificativa) < 15)
    Recusa("A justificativa deve conter mais de 15 caracteres!", mtError);
  return true;
}

void TF_eDocCancelamento::entregaResposta(bool cancelamento) {
  // The filter is lifted before the console is told, so that it finds the documents without reader
  // items in its selection again.
  if (selecaoAberta()) selecao()->SetFiltered(false);
  carregaDadosCancelamento();
  // A reprint is passed on only with a real cancellation; leaving the dialog sends 0.
  const int reimprime = cancelamento ? imprime : 0;
  if (console_)
    console_->dadosCancelamento(MemoJustificativaCancelamento->Text(), vMotivoCancelamento,
                                IntToStr(reimprime), vRecepcaoFisica, vPedidoDestino, cancelamento);
}

// Everything that can refuse comes before entregaResposta, so the console does not receive an
// answer that is later rejected. The justification is checked for every kind of document, the rest
// only for shipment notes.
void TF_eDocCancelamento::SpeedButton3Click(TObject*) {
  validaJustificativa(MemoJustificativaCancelamento->Text());
  if (vNotaFaturamento) {
    const bool desistencia = rdbDesistenciaVenda->Checked();
    const bool novo = rdbNovoFaturamento->Checked();
    if (!desistencia && !novo)
      Recusa("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!");
    if (pnlDocumentosItensLeitor->Visible()) {
      // The filter set in FormShow is still on, so the loop asks for values only from documents
      // with reader items. On a refusal the selection is left on the document named in the
      // message.
      TQuery* q = selecao();
      for (q->First(); !q->Eof(); q->Next()) {
        const std::string documento = q->FieldByName("NUMERO_DOCUMENTO")->AsString();
        if (desistencia && vExigeRecepcaoFisicaDesistencia &&
            valorLinha("ID_RECEPCAO_PRODUTO") == 0)
          Recusa(
              "ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma "
              "Recepção Física encerrada para Documento Nº " +
              documento + "," + "\r" +
              " e a mesma se encontra sem preenchimento! Por favor, verifique!");
        if (novo && valorLinha("SEQUENCIAL_PEDIDO_DESTINO") == 0)
          Recusa(
              "ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de "
              "Destino para Documento Nº " +
              documento + "," + "\r" +
              " e o mesmo se encontra sem preenchimento! Por favor, verifique!");
      }
    } else {
      // A reception is required only if the company's parameter says so, whereas a new invoicing
      // needs its destination order regardless of that parameter.
      if (desistencia && vExistePedidoItensLeitor && vExigeRecepcaoFisicaDesistencia &&
          Trim(edtRecepcaoFisica->Text()).empty())
        Recusa(
            "ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção "
            "Física encerrada e a mesma se encontra sem preenchimento! Por favor, verifique!",
            mtWarning, edtRecepcaoFisica);
      if (novo && Trim(edtPedidoDestino->Text()).empty())
        Recusa(
            "ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de "
            "Destino e o mesmo se encontra sem preenchimento! Por favor, verifique!",
            mtWarning, edtPedidoDestino);
    }
    // The message has already been shown, so Abort just keeps the dialog open for the transfer to
    // be completed.
    if (!verificaTransferenciaConcluida()) Abort();
  }
  // With UTILIZA_NFE at 1 no reprint is requested, whatever imprime held. A closed or empty
  // parameter query leaves imprime as it is.
  if (console_ && console_->Q_ParametrosVendas->Active() &&
      !console_->Q_ParametrosVendas->IsEmpty() &&
      ValorOuZero(console_->Q_ParametrosVendas->FieldByName("UTILIZA_NFE")->Value()) == 1)
    imprime = 0;
  entregaResposta(true);
  // Must come before Close: FormClose calls desfazerTransferencia, which would take the boxes back
  // while vConfirma is false.
  vConfirma = true;
  Close();
}

void TF_eDocCancelamento::B_SairClick(TObject*) {
  // The console is told that there is no cancellation, and since vConfirma stays false, closing
  // then undoes the transfers made.
  entregaResposta(false);
  Close();
}

// Goes through the button captioned "&Sair", and so ends in B_SairClick and not in the
// confirmation.
void TF_eDocCancelamento::Sair1Click(TObject*) { SpeedButton3->Click(); }

void TF_eDocCancelamento::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_Single_Form5::FormClose(Sender, Action);
  // If a transfer cannot be undone the dialog stays open, so boxes are not left on the destination
  // order of a cancellation that was not confirmed.
  if (!desfazerTransferencia()) {
    Action = caNone;
    return;
  }
  // Covers closings that did not pass through entregaResposta. It comes after the undo, which
  // still walks the filtered rows.
  if (selecaoAberta()) selecao()->SetFiltered(false);
}

}  // namespace vorta
