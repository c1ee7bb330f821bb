/*
 * The clerk links the items of a romaneio's order to a note that shipped goods to form an export
 * lot, with a quantity and an RE number for each item. The order is settled first, then the note,
 * by number or by search; edtNFeLoteExit loads the matching items into Q_Itens, where they are
 * edited locally. Current and old copies of the order, note key and note number tell the exit
 * handlers whether anything really changed, so that items are not reloaded needlessly. Changing
 * the order discards the note and its items. Only B_OkClick writes, replacing the links of the
 * listed items in one transaction.
 */
#include "invoicing/U_FaturamentoRemessaFormacaoLote.h"

#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/FonteDados.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"

namespace vorta {

// The destructor resets this pointer, and only when it refers to the form being destroyed.
TF_FaturamentoRemessaFormacaoLote* F_FaturamentoRemessaFormacaoLote = nullptr;

namespace {

// The romaneio's export-lot shipments. What order items exported from a note
// exit and material is summed without cancelled orders and orders with a
// return bulletin, which no longer hold anything.
const char* const kRemessaRomaneio = R"sql(
SELECT IPE.ID_ITEM_PEDIDO_EXPORTACAO, PD.SEQUENCIAL_PEDIDO,
       PD.NUMERO_PEDIDO || ' - ' || C.RAZAO_SOCIAL PEDIDO,
       'Formação Lote ' || ' - ' || N.NUMERO_DOCUMENTO || ' - Série: ' || N.SERIE ||
       ' - Emissão: ' || TO_CHAR(N.DATA_EMISSAO, 'DD/MM/YYYY') || ' -  Cliente:' ||
       N.NOME_DEST NFE,
       PR.CODIGO_PRODUTO, PR.DESCRICAO,
       NVL((SELECT SUM(INO.QUANTIDADE) FROM VORTA_NFE.ITEM_NOTA INO
             WHERE INO.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
               AND INO.CODIGO_MATERIAL = IPE.CODIGO_MATERIAL), 0) -
         NVL((SELECT SUM(X.QUANTIDADE_EXPORTADA)
                FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO X, VORTA_VEN.ITEM_PEDIDO XI,
                     VORTA_VEN.PEDIDO XP
               WHERE X.SEQUENCIAL_NOTA_SAIDA = IPE.SEQUENCIAL_NOTA_SAIDA
                 AND X.CODIGO_MATERIAL = IPE.CODIGO_MATERIAL
                 AND X.SEQUENCIAL_ITEM_PEDIDO <> IPE.SEQUENCIAL_ITEM_PEDIDO
                 AND XI.SEQUENCIAL_ITEM_PEDIDO = X.SEQUENCIAL_ITEM_PEDIDO
                 AND XP.SEQUENCIAL_PEDIDO = XI.SEQUENCIAL_PEDIDO
                 AND XP.SITUACAO <> 'C'
                 AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B
                                  WHERE B.SEQUENCIAL_PEDIDO = XP.SEQUENCIAL_PEDIDO)), 0) QUANTIDADE_ENVIADA,
       IPE.QUANTIDADE_EXPORTADA
  FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO IPE, VORTA_VEN.ITEM_PEDIDO IP,
       VORTA_VEN.PEDIDO PD, VORTA_FIN.CLIENTE C, VORTA_VEN.PRODUTO PR,
       VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL N
 WHERE IP.SEQUENCIAL_ITEM_PEDIDO = IPE.SEQUENCIAL_ITEM_PEDIDO
   AND PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
   AND C.CODIGO_CLIENTE (+) = PD.CODIGO_CLIENTE
   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND NS.SEQUENCIAL_NOTA_SAIDA = IPE.SEQUENCIAL_NOTA_SAIDA
   AND N.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY PD.NUMERO_PEDIDO, N.NUMERO_DOCUMENTO, PR.CODIGO_PRODUTO
)sql";

// Orders of the romaneio whose category sells an export lot.
const char* const kPedidosRomaneio = R"sql(
SELECT PD.SEQUENCIAL_PEDIDO
  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_FIN.CLIENTE C
 WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CP.VENDA_EXPORTACAO_LOTE = 1
   AND C.CODIGO_CLIENTE (+) = PD.CODIGO_CLIENTE
)sql";

// The same for the search, which binds only what the clerk types: the
// romaneio's number is written into the text.
const char* const kPesquisaPedidos = R"sql(
SELECT PD.SEQUENCIAL_PEDIDO "Pedido", C.NOME_FANTAZIA "Nome Fantasia"
  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_FIN.CLIENTE C
 WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CP.VENDA_EXPORTACAO_LOTE = 1
   AND C.CODIGO_CLIENTE (+) = PD.CODIGO_CLIENTE
)sql";

// A typed order is held to the same conditions as the list of the romaneio's orders, so one from
// another romaneio or category counts as not found. The outer join keeps an order whose client row
// is missing, with an empty name.
const char* const kPedidoLote = R"sql(
SELECT PD.SEQUENCIAL_PEDIDO, C.NOME_FANTAZIA
  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_FIN.CLIENTE C
 WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CP.VENDA_EXPORTACAO_LOTE = 1
   AND C.CODIGO_CLIENTE (+) = PD.CODIGO_CLIENTE
   AND PD.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// Active notes whose nature of operation forms an export lot (their items
// summed per material) of a material the order sells, with some left; the
// order's number is written into the text.
const char* const kPesquisaNFe = R"sql(
SELECT N.ID_NOTA_FISCAL "Chave", N.DATA_EMISSAO "Data Emissão",
       N.ESPECIE "Espécie", N.SERIE "Série", N.NUMERO_DOCUMENTO "Documento",
       N.NOME_DEST "Cliente", SUM(INL.QUANTIDADE) "Qtde Enviada",
       INL.UNIDADE_MEDIDA "Unidade Medida"
  FROM VORTA_NFE.NOTA_FISCAL N, VORTA_MAT.NOTA_SAIDA NS,
       (SELECT INO.ID_NOTA_FISCAL, INO.CODIGO_MATERIAL, MAX(INO.UNIDADE_MEDIDA) UNIDADE_MEDIDA,
               SUM(INO.QUANTIDADE) QUANTIDADE
          FROM VORTA_NFE.ITEM_NOTA INO, VORTA_MAT.NATUREZA_OPERACAO NOP
         WHERE NOP.CODIGO_NATUREZA_OPERACAO = TO_CHAR(TRUNC(INO.CFOP))
           AND NVL(NOP.REMESSA_FORMACAO_LOTE, 0) = 1
         GROUP BY INO.ID_NOTA_FISCAL, INO.CODIGO_MATERIAL) INL
 WHERE N.ID_NOTA_FISCAL = INL.ID_NOTA_FISCAL
   AND NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
   AND N.SITUACAO = 'A'
   AND INL.CODIGO_MATERIAL IN (SELECT PR.CODIGO_MATERIAL
                                 FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO PR
                                WHERE PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
                                  AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
   AND INL.QUANTIDADE >
       NVL((SELECT SUM(X.QUANTIDADE_EXPORTADA)
              FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO X, VORTA_VEN.ITEM_PEDIDO XI,
                   VORTA_VEN.PEDIDO XP
             WHERE X.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
               AND X.CODIGO_MATERIAL = INL.CODIGO_MATERIAL
               AND XI.SEQUENCIAL_ITEM_PEDIDO = X.SEQUENCIAL_ITEM_PEDIDO
               AND XP.SEQUENCIAL_PEDIDO = XI.SEQUENCIAL_PEDIDO
               AND XP.SITUACAO <> 'C'
               AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B
                                WHERE B.SEQUENCIAL_PEDIDO = XP.SEQUENCIAL_PEDIDO)), 0)
 GROUP BY N.ID_NOTA_FISCAL, N.DATA_EMISSAO, N.ESPECIE, N.SERIE, N.NUMERO_DOCUMENTO,
          N.NOME_DEST, INL.UNIDADE_MEDIDA
 ORDER BY N.DATA_EMISSAO DESC
)sql";

// The order's items against the lot note named by key or by number. Both
// leave out the order item's own link, which a confirmation replaces rather
// than adds to; by number an item proposes its ordered quantity.
const char* const kItens = R"sql(
SELECT N.ID_NOTA_FISCAL, N.NUMERO_DOCUMENTO, N.NOME_DEST, NS.SEQUENCIAL_NOTA_SAIDA,
       IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PEDIDO, PR.CODIGO_MATERIAL,
       PR.CODIGO_PRODUTO, PR.DESCRICAO, INL.UNIDADE_MEDIDA,
       INL.QUANTIDADE -
         NVL((SELECT SUM(X.QUANTIDADE_EXPORTADA)
                FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO X, VORTA_VEN.ITEM_PEDIDO XI,
                     VORTA_VEN.PEDIDO XP
               WHERE X.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
                 AND X.CODIGO_MATERIAL = INL.CODIGO_MATERIAL
                 AND X.SEQUENCIAL_ITEM_PEDIDO <> IP.SEQUENCIAL_ITEM_PEDIDO
                 AND XI.SEQUENCIAL_ITEM_PEDIDO = X.SEQUENCIAL_ITEM_PEDIDO
                 AND XP.SEQUENCIAL_PEDIDO = XI.SEQUENCIAL_PEDIDO
                 AND XP.SITUACAO <> 'C'
                 AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B
                                  WHERE B.SEQUENCIAL_PEDIDO = XP.SEQUENCIAL_PEDIDO)), 0) SALDO_REMESSA,
       INL.QUANTIDADE -
         NVL((SELECT SUM(X.QUANTIDADE_EXPORTADA)
                FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO X, VORTA_VEN.ITEM_PEDIDO XI,
                     VORTA_VEN.PEDIDO XP
               WHERE X.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
                 AND X.CODIGO_MATERIAL = INL.CODIGO_MATERIAL
                 AND X.SEQUENCIAL_ITEM_PEDIDO <> IP.SEQUENCIAL_ITEM_PEDIDO
                 AND XI.SEQUENCIAL_ITEM_PEDIDO = X.SEQUENCIAL_ITEM_PEDIDO
                 AND XP.SEQUENCIAL_PEDIDO = XI.SEQUENCIAL_PEDIDO
                 AND XP.SITUACAO <> 'C'
                 AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B
                                  WHERE B.SEQUENCIAL_PEDIDO = XP.SEQUENCIAL_PEDIDO)), 0) QTDE_EXPORTADA,
       NVL(:NUMERO_RE, RPAD(' ', 30)) NUMERO_RE
  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO PR,
       (SELECT INO.ID_NOTA_FISCAL, INO.CODIGO_MATERIAL, MAX(INO.UNIDADE_MEDIDA) UNIDADE_MEDIDA,
               SUM(INO.QUANTIDADE) QUANTIDADE
          FROM VORTA_NFE.ITEM_NOTA INO, VORTA_MAT.NATUREZA_OPERACAO NOP
         WHERE NOP.CODIGO_NATUREZA_OPERACAO = TO_CHAR(TRUNC(INO.CFOP))
           AND NVL(NOP.REMESSA_FORMACAO_LOTE, 0) = 1
         GROUP BY INO.ID_NOTA_FISCAL, INO.CODIGO_MATERIAL) INL,
       VORTA_NFE.NOTA_FISCAL N, VORTA_MAT.NOTA_SAIDA NS
 WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND INL.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
   AND N.ID_NOTA_FISCAL = INL.ID_NOTA_FISCAL
   AND NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
   AND N.SITUACAO = 'A'
   AND N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
   AND INL.QUANTIDADE >
       NVL((SELECT SUM(X.QUANTIDADE_EXPORTADA)
              FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO X, VORTA_VEN.ITEM_PEDIDO XI,
                   VORTA_VEN.PEDIDO XP
             WHERE X.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
               AND X.CODIGO_MATERIAL = INL.CODIGO_MATERIAL
               AND X.SEQUENCIAL_ITEM_PEDIDO <> IP.SEQUENCIAL_ITEM_PEDIDO
               AND XI.SEQUENCIAL_ITEM_PEDIDO = X.SEQUENCIAL_ITEM_PEDIDO
               AND XP.SEQUENCIAL_PEDIDO = XI.SEQUENCIAL_PEDIDO
               AND XP.SITUACAO <> 'C'
               AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B
                                WHERE B.SEQUENCIAL_PEDIDO = XP.SEQUENCIAL_PEDIDO)), 0)
UNION ALL
SELECT N.ID_NOTA_FISCAL, N.NUMERO_DOCUMENTO, N.NOME_DEST, NS.SEQUENCIAL_NOTA_SAIDA,
       IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PEDIDO, PR.CODIGO_MATERIAL,
       PR.CODIGO_PRODUTO, PR.DESCRICAO, INL.UNIDADE_MEDIDA,
       INL.QUANTIDADE -
         NVL((SELECT SUM(X.QUANTIDADE_EXPORTADA)
                FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO X, VORTA_VEN.ITEM_PEDIDO XI,
                     VORTA_VEN.PEDIDO XP
               WHERE X.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
                 AND X.CODIGO_MATERIAL = INL.CODIGO_MATERIAL
                 AND X.SEQUENCIAL_ITEM_PEDIDO <> IP.SEQUENCIAL_ITEM_PEDIDO
                 AND XI.SEQUENCIAL_ITEM_PEDIDO = X.SEQUENCIAL_ITEM_PEDIDO
                 AND XP.SEQUENCIAL_PEDIDO = XI.SEQUENCIAL_PEDIDO
                 AND XP.SITUACAO <> 'C'
                 AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B
                                  WHERE B.SEQUENCIAL_PEDIDO = XP.SEQUENCIAL_PEDIDO)), 0) SALDO_REMESSA,
       IP.QUANTIDADE QTDE_EXPORTADA,
       NVL(:NUMERO_RE, RPAD(' ', 30)) NUMERO_RE
  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO PR,
       (SELECT INO.ID_NOTA_FISCAL, INO.CODIGO_MATERIAL, MAX(INO.UNIDADE_MEDIDA) UNIDADE_MEDIDA,
               SUM(INO.QUANTIDADE) QUANTIDADE
          FROM VORTA_NFE.ITEM_NOTA INO, VORTA_MAT.NATUREZA_OPERACAO NOP
         WHERE NOP.CODIGO_NATUREZA_OPERACAO = TO_CHAR(TRUNC(INO.CFOP))
           AND NVL(NOP.REMESSA_FORMACAO_LOTE, 0) = 1
         GROUP BY INO.ID_NOTA_FISCAL, INO.CODIGO_MATERIAL) INL,
       VORTA_NFE.NOTA_FISCAL N, VORTA_MAT.NOTA_SAIDA NS
 WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND INL.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
   AND N.ID_NOTA_FISCAL = INL.ID_NOTA_FISCAL
   AND NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
   AND N.SITUACAO = 'A'
   AND N.NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO
   AND INL.QUANTIDADE >
       NVL((SELECT SUM(X.QUANTIDADE_EXPORTADA)
              FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO X, VORTA_VEN.ITEM_PEDIDO XI,
                   VORTA_VEN.PEDIDO XP
             WHERE X.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
               AND X.CODIGO_MATERIAL = INL.CODIGO_MATERIAL
               AND X.SEQUENCIAL_ITEM_PEDIDO <> IP.SEQUENCIAL_ITEM_PEDIDO
               AND XI.SEQUENCIAL_ITEM_PEDIDO = X.SEQUENCIAL_ITEM_PEDIDO
               AND XP.SEQUENCIAL_PEDIDO = XI.SEQUENCIAL_PEDIDO
               AND XP.SITUACAO <> 'C'
               AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B
                                WHERE B.SEQUENCIAL_PEDIDO = XP.SEQUENCIAL_PEDIDO)), 0)
 ORDER BY 8
)sql";

// Each item's export link is replaced, not added to. Its key comes from the
// table's one sequence, which the export order items take theirs from too.
const char* const kGravaExportacao = R"sql(
BEGIN
  DELETE FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO
   WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
     AND SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
     AND CODIGO_MATERIAL = :CODIGO_MATERIAL;
  INSERT INTO VORTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO,
    SEQUENCIAL_ITEM_PEDIDO, CODIGO_MATERIAL, QUANTIDADE_EXPORTADA, NUMERO_RE,
    SEQUENCIAL_NOTA_SAIDA)
  VALUES (VORTA_VEN.SQ_ITEM_PEDIDO_EXPORTACAO.NEXTVAL, :SEQUENCIAL_ITEM_PEDIDO,
    :CODIGO_MATERIAL, :QUANTIDADE_EXPORTADA, :NUMERO_RE, :SEQUENCIAL_NOTA_SAIDA);
END;
)sql";

}  // namespace

// Hands the text to callers, who bind :SEQUENCIAL_ROMANEIO themselves. In its result
// QUANTIDADE_ENVIADA is what the note still has for this item: if the note shipped 100 of a
// material and other live orders took 30, it shows 70. The item's own exported quantity is not
// taken off.
std::string SqlRemessaFormacaoLoteRomaneio() { return kRemessaRomaneio; }

// Builds the toolbar, fields, queries and grid in code. Handlers are attached as the controls are
// created, and no data is read until FormShow.
TF_FaturamentoRemessaFormacaoLote::TF_FaturamentoRemessaFormacaoLote(TComponent* owner)
    : TF_Single_Form(owner) {
  Caption = "Remessa Formação Lote";
  B_Ok = BotaoToolBar(this, ToolBar1, "B_Ok", "&Ok", "Confirmar Remessa Formação Lote");
  B_Ok->OnClick = [this](TObject* s) { B_OkClick(s); };
  B_Cancelar = BotaoToolBar(this, ToolBar1, "B_Cancelar", "&Cancelar", "");
  B_Cancelar->OnClick = [this](TObject* s) { B_CancelarClick(s); };

  auto rotulo = [this](const char* nome, const char* texto) {
    auto* l = make<TLabel>(this, nome, this);
    l->Caption = texto;
    return l;
  };
  // Makes a key handler that turns F3 into a click on the given button. The pointer is copied when
  // the handler is made, so the button has to be created before f3 is called, as both uses below
  // do.
  auto f3 = [](TSpeedButton* botao) {
    return [botao](TObject*, Word& Key, TShiftState) {
      if (Key != VK_F3) return;
      Key = 0;
      if (botao->Enabled()) botao->Click();
    };
  };
  rotulo("lblRomaneio", "Romaneio");
  edtRomaneio = make<TEdit>(this, "edtRomaneio", this);
  edtRomaneio->ReadOnly = true;
  edtRomaneio->TabStop = false;
  rotulo("lblPedido", "Pedido");
  edtPedido = make<TEdit>(this, "edtPedido", this);
  btnPesquisaPedido = make<TSpeedButton>(this, "btnPesquisaPedido", this);
  btnPesquisaPedido->OnClick = [this](TObject* s) { btnPesquisaPedidoClick(s); };
  edtPedido->OnExit = [this](TObject* s) { edtPedidoExit(s); };
  edtPedido->OnKeyDown = f3(btnPesquisaPedido);
  lblCliente = rotulo("lblCliente", "");
  rotulo("lblNFeLote", "NFe Lote");
  edtNFeLote = make<TEdit>(this, "edtNFeLote", this);
  btnPesquisaNFe = make<TSpeedButton>(this, "btnPesquisaNFe", this);
  btnPesquisaNFe->OnClick = [this](TObject* s) { btnPesquisaNFeClick(s); };
  edtNFeLote->OnEnter = [this](TObject* s) { edtNFeLoteEnter(s); };
  edtNFeLote->OnExit = [this](TObject* s) { edtNFeLoteExit(s); };
  edtNFeLote->OnKeyDown = f3(btnPesquisaNFe);
  lblDestinatario = rotulo("lblDestinatario", "");
  rotulo("lblNumeroRE", "Número RE");
  edtNumeroRE = make<TEdit>(this, "edtNumeroRE", this);
  edtNumeroRE->OnExit = [this](TObject* s) { edtNumeroREExit(s); };
  pnlAguarde = make<TPanel>(this, "pnlAguarde", this);
  pnlAguarde->Caption = "Por favor aguarde... Localizando os dados da NFe Lote Informada";
  // Hidden until edtNFeLoteExit shows it around the item query.
  pnlAguarde->Hide();

  Q_Pedido = QueryDaTela(this, "Q_Pedido", kPedidoLote);
  Q_Itens = QueryDaTela(this, "Q_Itens", kItens);
  // Posted rows stay in the local cache. The rows come from a union with computed columns, and
  // B_OkClick carries the values to the table itself through kGravaExportacao.
  Q_Itens->CachedUpdates = true;
  // The check runs on each Post of this query, whether it comes from the grid, from the RE field
  // filling the rows or from B_OkClick.
  Q_Itens->BeforePost = [this](TDataSet& ds) { Q_ItensBeforePost(ds); };
  DS_Itens = FonteDe(this, "DS_Itens", Q_Itens);
  grdItens = make<TcxGrid>(this, "grdItens", this);
  grdItensDBTableView1 = make<TcxGridDBTableView>(this, "grdItensDBTableView1");
  grdItensDBTableView1->DataController.SetDataSource(DS_Itens);
  grdItens->AddLevel(grdItensDBTableView1);
  // Names each column after its field, as in grdItensDESCRICAO, and fixes whether the clerk may
  // edit it.
  auto coluna = [this](const char* campo, const char* titulo, bool edita) {
    TcxGridDBColumn* c = grdItensDBTableView1->CreateColumn(std::string("grdItens") + campo);
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
    c->Options.Editing = edita;
  };
  coluna("CODIGO_PRODUTO", "Produto", false);
  coluna("DESCRICAO", "Descrição", false);
  coluna("SALDO_REMESSA", "Qtde Lote", false);
  // Only the exported quantity and the RE number can be edited; the columns that identify the item
  // and the balance it is checked against stay fixed.
  coluna("QTDE_EXPORTADA", "Qtde Exportada", true);
  coluna("NUMERO_RE", "Número RE", true);
}

TF_FaturamentoRemessaFormacaoLote::~TF_FaturamentoRemessaFormacaoLote() {
  if (F_FaturamentoRemessaFormacaoLote == this) F_FaturamentoRemessaFormacaoLote = nullptr;
}

// Starts each showing from an empty choice. FSequencialRomaneio has to be set before the form is
// shown, because the order lookups all depend on it.
void TF_FaturamentoRemessaFormacaoLote::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  edtRomaneio->SetText(FormatFloat("0", FSequencialRomaneio));
  // Current and old values start equal, which edtNFeLoteExit reads as nothing changed.
  FIDNotaFiscal = FIDNotaFiscalOld = FNumeroNFe = FNumeroNFeOld = 0;
  FSequencialPedido = FSequencialPedidoOLD = 0;
  edtPedido->SetText("");
  edtNFeLote->SetText("");
  lblCliente->Caption = "";
  lblDestinatario->Caption = "";
  edtNumeroRE->SetText("");
  // AbreItens enables this field once there are items that can receive an RE number.
  edtNumeroRE->SetEnabled(false);
  auto pedidos =
      AbreQuery(kPedidosRomaneio, {{"SEQUENCIAL_ROMANEIO", Variant(FSequencialRomaneio)}});
  // A single eligible order leaves nothing to choose, so it is filled in and checked as if typed.
  // With none or several the field stays empty for the clerk.
  if (pedidos->RecordCount() == 1) {
    edtPedido->SetText(pedidos->Fields(0)->AsString());
    edtPedidoExit(edtPedido);
  }
}

// Puts the picked order into the field and runs the same exit as typing does, so both ways share
// one check. Closing the search without a pick leaves the current order alone.
void TF_FaturamentoRemessaFormacaoLote::btnPesquisaPedidoClick(TObject*) {
  TF_PesquisaGlobal2* pesquisa = F_PesquisaGlobal2;
  Owned<TF_PesquisaGlobal2> propria;
  if (!pesquisa) {
    propria = Create<TF_PesquisaGlobal2>();
    pesquisa = propria.get();
  }
  const std::string sql = StringReplace(kPesquisaPedidos, ":SEQUENCIAL_ROMANEIO",
                                        NumeroSQL(FSequencialRomaneio), true, false);
  const Variant pedido = pesquisa->Open(sql, 1, pgWordSearch, 1, 1);
  if (pedido.IsNull()) return;
  edtPedido->SetText(pedido.AsString());
  edtPedidoExit(edtPedido);
}

// Checks the order against the romaneio and shows its client. The note depends on the order, so it
// is cleared when the order is missing, not found or different from the last accepted one.
void TF_FaturamentoRemessaFormacaoLote::edtPedidoExit(TObject*) {
  FSequencialPedido = StrToFloatDef(Trim(edtPedido->Text()), 0);
  // Clears the note through its own exit handler rather than by hand. With note 4512 loaded, the 0
  // written here differs from the old number, so the handler drops the key, closes Q_Itens and
  // disables the RE field.
  auto limpaNota = [this] {
    edtNFeLote->SetText("0");
    edtNFeLoteExit(edtNFeLote);
  };
  // An empty field, text that is not a number, zero and negative numbers all count as no order,
  // and none of them brings a message.
  if (FSequencialPedido <= 0) {
    lblCliente->Caption = "";
    FSequencialPedidoOLD = 0;
    limpaNota();
    return;
  }
  Q_Pedido->Close();
  Q_Pedido->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(FSequencialRomaneio);
  Q_Pedido->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(FSequencialPedido);
  Q_Pedido->Open();
  // The state is cleared before Recusa, because control is not expected to come back from it: the
  // lines below read the row that was found.
  if (Q_Pedido->IsEmpty()) {
    lblCliente->Caption = "";
    FSequencialPedidoOLD = 0;
    limpaNota();
    Recusa("Atenção! Pedido não localizado. Por favor verifique! ", mtError);
  }
  lblCliente->Caption = Q_Pedido->FieldByName("NOME_FANTAZIA")->AsString();
  // Leaving the field on the same order keeps the note and the edited items; going from order 350
  // to 351 drops them, since they belong to 350. The old value is updated only after this
  // comparison.
  if (FSequencialPedido != FSequencialPedidoOLD) limpaNota();
  FSequencialPedidoOLD = FSequencialPedido;
}

// Searches lot notes with a balance for materials the order sells, so an order is required first.
void TF_FaturamentoRemessaFormacaoLote::btnPesquisaNFeClick(TObject*) {
  if (FSequencialPedido <= 0) {
    Recusa("Atenção! É necessário informa o Pedido. Por favor verifique! ", mtError, edtPedido);
  }
  TF_PesquisaGlobal2* pesquisa = F_PesquisaGlobal2;
  Owned<TF_PesquisaGlobal2> propria;
  if (!pesquisa) {
    propria = Create<TF_PesquisaGlobal2>();
    pesquisa = propria.get();
  }
  // The order as typed, rounded to a whole number as the text takes it.
  const std::string sql = StringReplace(kPesquisaNFe, ":SEQUENCIAL_PEDIDO",
                                        FormatFloat("0", FSequencialPedido), true, false);
  const Variant chave = pesquisa->Open(sql, 1, pgWordSearch, 1, 1);
  // Without a pick nothing has been changed yet, and the loaded note and its items remain.
  if (chave.IsNull()) return;
  // Zeroing the old key makes the exit handler see a change even when the same note is picked
  // again: key 88 is then compared with 0 instead of 88, and the items are reloaded with fresh
  // balances.
  FIDNotaFiscalOld = 0;
  FNumeroNFe = FNumeroNFeOld = 0;
  FIDNotaFiscal = chave.AsFloat();
  edtNFeLoteExit(btnPesquisaNFe);
}

// Notes the number shown on entry, so that the exit can tell a changed number from a field merely
// passed through. An empty field counts as 0.
void TF_FaturamentoRemessaFormacaoLote::edtNFeLoteEnter(TObject*) {
  FNumeroNFeOld = StrToFloatDef(Trim(edtNFeLote->Text()), 0);
}

// Decides whether the note changed, then loads its items or clears them. It is called by the
// field, by the search button and by edtPedidoExit; Sender tells a search pick from the other two.
void TF_FaturamentoRemessaFormacaoLote::edtNFeLoteExit(TObject* Sender) {
  // A note picked in the search is read by its key; a typed number names
  // the note by number, and the key picked before no longer applies.
  const bool pelaPesquisa = Sender == btnPesquisaNFe;
  FNumeroNFe = pelaPesquisa ? 0 : StrToFloatDef(Trim(edtNFeLote->Text()), 0);
  // With key 88 and number 4512 loaded, typing 4600 sets the key to 0, so the lookup below goes by
  // number. If the key stayed, AbreItens would prefer it and ignore what was typed.
  if (!pelaPesquisa && FNumeroNFe != FNumeroNFeOld) FIDNotaFiscal = 0;
  // Returning here keeps the items as the clerk has edited them; running the query again would
  // lose quantities and RE numbers not yet confirmed.
  if (FIDNotaFiscal == FIDNotaFiscalOld && FNumeroNFe == FNumeroNFeOld) return;
  // Reached when a loaded note is taken away, by a 0 or an emptied field. The old values go to 0
  // as well, so the next exit on an empty field finds no change.
  if (FIDNotaFiscal <= 0 && FNumeroNFe <= 0) {
    edtNFeLote->SetText("0");
    lblDestinatario->Caption = "";
    FIDNotaFiscalOld = FNumeroNFeOld = 0;
    Q_Itens->Close();
    edtNumeroRE->SetEnabled(false);
    return;
  }
  pnlAguarde->Show();
  try {
    AbreItens(FIDNotaFiscal, FNumeroNFe);
  } catch (...) {
    // The waiting panel has to go on the error path too, or it would stay over the form after a
    // failed query.
    pnlAguarde->Hide();
    throw;
  }
  pnlAguarde->Hide();
  if (Q_Itens->IsEmpty()) {
    lblDestinatario->Caption = "";
    // No item came back, so neither the key nor the number may remain as a chosen note; B_OkClick
    // tests the key. This comes before Recusa, after which nothing more runs here.
    FIDNotaFiscal = FIDNotaFiscalOld = FNumeroNFe = FNumeroNFeOld = 0;
    Recusa(
        "Atenção! NFe Lote não localizada ou não possuem Qtde a Serem Exportada. Por favor "
        "verifique! ",
        mtError);
  }
  lblDestinatario->Caption = Q_Itens->FieldByName("NOME_DEST")->AsString();
  // The row supplies both key and number, whichever of them was searched for. Setting the old
  // copies along with them makes the next exit on this number count as unchanged.
  FIDNotaFiscal = FIDNotaFiscalOld = Q_Itens->FieldByName("ID_NOTA_FISCAL")->AsFloat();
  FNumeroNFe = FNumeroNFeOld = Q_Itens->FieldByName("NUMERO_DOCUMENTO")->AsFloat();
  edtNFeLote->SetText(FormatFloat("0", FNumeroNFe));
}

// Opens kItens for one note. The query joins a part that searches by key with one that searches by
// number, and a positive key takes precedence over the number.
void TF_FaturamentoRemessaFormacaoLote::AbreItens(double IdNotaFiscal, double NumeroDocumento) {
  Q_Itens->Close();
  Q_Itens->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(FSequencialPedido);
  // The part not wanted is given -1 to match no note. A call with (88, 0) binds key 88 and number
  // -1; one with (0, 4512) binds key -1 and number 4512. Suppose the note has 70 left for an item
  // ordered at 90: by key the item proposes 70, by number 90.
  Q_Itens->ParamByName("ID_NOTA_FISCAL").SetAsFloat(IdNotaFiscal > 0 ? IdNotaFiscal : -1);
  Q_Itens->ParamByName("NUMERO_DOCUMENTO").SetAsFloat(IdNotaFiscal > 0 ? -1 : NumeroDocumento);
  const std::string re = Trim(edtNumeroRE->Text());
  // With no RE number typed, null is bound and the query puts 30 blanks in the column. The checks
  // trim the value, so such rows count as unfilled and edtNumeroREExit can complete them.
  Q_Itens->ParamByName("NUMERO_RE").SetValue(re.empty() ? Variant() : Variant(re));
  Q_Itens->Open();
  edtNumeroRE->SetEnabled(!Q_Itens->IsEmpty());
}

// Refuses a row that exports more than the note has left or that has no RE number. Using the whole
// balance is allowed: with 70 left, 70 passes and 70.5 does not.
void TF_FaturamentoRemessaFormacaoLote::Q_ItensBeforePost(TDataSet& DataSet) {
  if (DataSet.FieldByName("QTDE_EXPORTADA")->AsFloat() >
      DataSet.FieldByName("SALDO_REMESSA")->AsFloat()) {
    // The edit is cancelled before the message, so the row returns to its previous values instead
    // of staying in edit mode with the refused ones.
    DataSet.Cancel();
    Recusa("Atenção! A Qtde Exportada deve ser menor ou igual a Qtde Lote. Por favor verifique! ",
           mtError);
  }
  if (Trim(DataSet.FieldByName("NUMERO_RE")->AsString()).empty()) {
    DataSet.Cancel();
    Recusa("Atenção! É obrigatório informar o Número RE. Por favor verifique! ", mtError);
  }
}

// Copies the RE number to the rows that have none. Rows already filled keep theirs, so items may
// carry different numbers, and changing this field later does not overwrite them.
void TF_FaturamentoRemessaFormacaoLote::edtNumeroREExit(TObject*) {
  const std::string re = Trim(edtNumeroRE->Text());
  // Without open items there is nothing to fill, and an empty number would leave the rows as blank
  // as they were.
  if (re.empty() || !Q_Itens->Active()) return;
  for (Q_Itens->First(); !Q_Itens->Eof(); Q_Itens->Next()) {
    if (!Trim(Q_Itens->FieldByName("NUMERO_RE")->AsString()).empty()) continue;
    Q_Itens->Edit();
    Q_Itens->FieldByName("NUMERO_RE")->SetAsString(re);
    // Posting goes through Q_ItensBeforePost, which is why the number is set first: a blank one
    // would be refused.
    Q_Itens->Post();
  }
  // The walk ends past the last row, so the grid is put back on the first.
  Q_Itens->First();
}

// Checks the header, settles pending edits, checks the quantities, writes the links and closes, in
// that order. Any refusal happens before the first write.
void TF_FaturamentoRemessaFormacaoLote::B_OkClick(TObject*) {
  // Moving the focus away lets the exit handler of the field being edited run before its value is
  // checked.
  SetActiveControl(nullptr);
  if (FSequencialPedido <= 0) Recusa("É obrigatório informar o Pedido.", mtError, edtPedido);
  // The key is tested rather than the number, because it is set only once a lookup has found
  // items.
  if (FIDNotaFiscal <= 0) Recusa("É obrigatório informar a NFe Lote.", mtError, edtNFeLote);
  if (Trim(edtNumeroRE->Text()).empty())
    Recusa("É obrigatório informar o Número RE.", mtError, edtNumeroRE);
  if (!Q_Itens->Active() || Q_Itens->IsEmpty())
    Recusa("Não existem itens para serem incluídos.", mtError, edtNumeroRE);
  // A row still being edited would otherwise miss its check in Q_ItensBeforePost.
  if (Q_Itens->Editing()) Q_Itens->Post();
  // Items proposed by the note's number carry the ordered quantity, which
  // may be more than the note has left; none goes out above its balance.
  for (Q_Itens->First(); !Q_Itens->Eof(); Q_Itens->Next())
    if (Q_Itens->FieldByName("QTDE_EXPORTADA")->AsFloat() >
        Q_Itens->FieldByName("SALDO_REMESSA")->AsFloat())
      Recusa("Atenção! A Qtde Exportada deve ser menor ou igual a Qtde Lote. Por favor verifique! ",
             mtError, grdItens);

  // One query object serves all rows, and the transaction runs on its own database, so the writes
  // belong to that transaction.
  auto bloco = NovaQuery(kGravaExportacao);
  try {
    // The items are written as one unit rather than row by row, so the order is not meant to end
    // up with only part of its links.
    NaTransacao(*bloco->Database(), [&] {
      // Starts from the first row again, because the check above left the dataset at its end.
      for (Q_Itens->First(); !Q_Itens->Eof(); Q_Itens->Next()) {
        auto campo = [this](const char* nome) { return Q_Itens->FieldByName(nome)->Value(); };
        // These three values identify the link. The block deletes the row that has them and
        // inserts a new one, so confirming 40 and later 25 leaves 25, not 65. Links of the same
        // item to other notes are untouched.
        bloco->ParamByName("SEQUENCIAL_ITEM_PEDIDO").SetValue(campo("SEQUENCIAL_ITEM_PEDIDO"));
        bloco->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(campo("SEQUENCIAL_NOTA_SAIDA"));
        bloco->ParamByName("CODIGO_MATERIAL").SetValue(campo("CODIGO_MATERIAL"));
        bloco->ParamByName("QUANTIDADE_EXPORTADA").SetValue(campo("QTDE_EXPORTADA"));
        // Trimmed so that the blanks the query may have put around the number are not stored with
        // it.
        bloco->ParamByName("NUMERO_RE").SetAsString(Trim(campo("NUMERO_RE").AsString()));
        bloco->ExecSQL();
      }
    });
  } catch (const EAbort&) {
    // EAbort passes on without the failure message. This handler has to stand before the general
    // one, since C++ tries handlers in order.
    throw;
  } catch (const std::exception& e) {
    MessageDlg(std::string("Falha ao inserir a Remessa Formação Lote. Erro: ") + e.what(), mtError,
               {mbOK});
    // The form stays open after a failure, with the items still in the grid, so the clerk can try
    // again.
    return;
  }
  // Reached only when the whole transaction has gone through.
  Close();
}

// Closing is enough to cancel: the edits exist only in the cached rows of Q_Itens, and nothing has
// been sent to the table.
void TF_FaturamentoRemessaFormacaoLote::B_CancelarClick(TObject*) { Close(); }

}  // namespace vorta
