// The move of the selected (or all) boxes: the block for the pair of sides,
// the receiving item of each box, the recalculation of both orders' items
// and the label-transfer control, in one transaction.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"
#include "platform/ui/Forms.h"
#include "standalone/returns/U_ExportacaoProdutosExpedidos.h"
#include "standalone/returns/U_ExportacaoProdutosExpedidos/Comum.h"

namespace vorta {

using namespace exportacao_expedidos;

namespace {

// The four move blocks take the same two binds, so TransfereCaixas can pick one by the pair of
// sides and pass it identical parameters. Here both orders share a database: the row keeps its id
// and only its item changes. The package call comes after the UPDATE because it works from the row
// id alone and has to find the new item there.
const char* const kSqlMoveLocalLocal = R"sql(
 BEGIN 
  UPDATE vorta_ven.item_pedido_lote SET sequencial_item_pedido = :seq_item_pedido_destino WHERE id_item_pedido_lote = :id_item_pedido_lote;
  vorta_ven.pkg_item_pedido_lote.atualiza_consist_item_recepcao(:id_item_pedido_lote);
 END; 
)sql";

// The box goes to the link's side as a new row; both sides replicate the
// move while it is written.
const char* const kSqlMoveLocalRemoto = R"sql(
 BEGIN 
  VORTA.PKG_RPL.ENABLE_REPLICATION_MODE;
  VORTA.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;
  BEGIN
    INSERT INTO vorta_ven.item_pedido_lote@MASTER
      (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, numero_caixa, data_producao,
       sequencial_produto, quantidade, data_movimentacao, peso_embalagem, distribuido,
       id_lote_validade, id_item_prateleira, codigo_almoxarifado, sequencial_conta_corrente,
       data_devolucao, id_item_recepcao_produto, id_item_saida_produto, conta_corrente_cancelada,
       liberado, usuario_criacao)
    SELECT vorta_ven.sq_item_pedido_lote.NEXTVAL@MASTER, :seq_item_pedido_destino, id_lote, peso,
           numero_caixa, data_producao, sequencial_produto, quantidade, data_movimentacao,
           peso_embalagem, distribuido, id_lote_validade, id_item_prateleira, codigo_almoxarifado,
           NULL, NULL, NULL, NULL, NULL, 1, user
      FROM vorta_ven.item_pedido_lote
     WHERE id_item_pedido_lote = :id_item_pedido_lote;
    DELETE vorta_ven.item_pedido_lote WHERE id_item_pedido_lote = :id_item_pedido_lote;
    VORTA.PKG_RPL.DISABLE_REPLICATION_MODE;
    VORTA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;
  EXCEPTION
    WHEN OTHERS THEN
      VORTA.PKG_RPL.DISABLE_REPLICATION_MODE;
      VORTA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;
      RAISE;
  END;
 END; 
)sql";

// The mirror of the block above: the row is read through MASTER, inserted here with an id from the
// local sequence, then deleted there. The INSERT has to come first, since it selects from the row
// that the DELETE removes. Five columns are left null instead of being copied, and liberado is set
// to 1. The handler turns replication mode off on both sides before RAISE, so a failed move does
// not leave it on and the error still reaches the caller.
const char* const kSqlMoveRemotoLocal = R"sql(
 BEGIN 
  VORTA.PKG_RPL.ENABLE_REPLICATION_MODE;
  VORTA.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;
  BEGIN
    INSERT INTO vorta_ven.item_pedido_lote
      (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, numero_caixa, data_producao,
       sequencial_produto, quantidade, data_movimentacao, peso_embalagem, distribuido,
       id_lote_validade, id_item_prateleira, codigo_almoxarifado, sequencial_conta_corrente,
       data_devolucao, id_item_recepcao_produto, id_item_saida_produto, conta_corrente_cancelada,
       liberado, usuario_criacao)
    SELECT vorta_ven.sq_item_pedido_lote.NEXTVAL, :seq_item_pedido_destino, id_lote, peso,
           numero_caixa, data_producao, sequencial_produto, quantidade, data_movimentacao,
           peso_embalagem, distribuido, id_lote_validade, id_item_prateleira, codigo_almoxarifado,
           NULL, NULL, NULL, NULL, NULL, 1, user
      FROM vorta_ven.item_pedido_lote@MASTER
     WHERE id_item_pedido_lote = :id_item_pedido_lote;
    DELETE vorta_ven.item_pedido_lote@MASTER WHERE id_item_pedido_lote = :id_item_pedido_lote;
    VORTA.PKG_RPL.DISABLE_REPLICATION_MODE;
    VORTA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;
  EXCEPTION
    WHEN OTHERS THEN
      VORTA.PKG_RPL.DISABLE_REPLICATION_MODE;
      VORTA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;
      RAISE;
  END;
 END; 
)sql";

// Both orders sit behind the link, so the row keeps its id as in the local case. Nothing is
// written to the local table, and only MASTER's replication mode is switched.
const char* const kSqlMoveRemotoRemoto = R"sql(
 BEGIN 
  VORTA.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;
  BEGIN
    UPDATE vorta_ven.item_pedido_lote@MASTER SET sequencial_item_pedido = :seq_item_pedido_destino WHERE id_item_pedido_lote = :id_item_pedido_lote;
    vorta_ven.pkg_item_pedido_lote.atualiza_consist_item_recepcao@master(:id_item_pedido_lote);
    VORTA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;
  EXCEPTION
    WHEN OTHERS THEN
      VORTA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;
      RAISE;
  END;
 END; 
)sql";

// TransfereCaixas reads only the consistency flag of this row; it decides whether the box's
// consistency record is deleted after the move.
const char* const kSqlCategoriaOrigem = R"sql(
select c.gera_consistencia_entrada, v.sequencial_categoria_pedido, v.sequencial_pedido, c.descricao from vorta_ven.categoria_pedido c, vorta_ven.pedido v where c.sequencial_categoria_pedido = v.sequencial_categoria_pedido and v.sequencial_pedido = :PedidoOrigem
)sql";

const char* const kSqlExcluiConsistencia = R"sql(
delete from vorta_ven.consistencia_item_recepcao where numero_caixa = :numero_caixa and sequencial_pedido = :sequencial_Pedido 
)sql";

// The items come from vorta.clausula_in: key 1 holds those that gave up boxes, key 2 those that
// received them. The distinct matters because one entry is inserted per moved box: three boxes
// from item 10 leave three entries, yet item 10 is recalculated once. Receiving items are also
// marked expedido = 1, before their recalculation.
const char* const kSqlRecalculaOrigem = R"sql(
BEGIN 
  for reg in (select sequencial_item_pedido from vorta_ven.item_pedido where sequencial_item_pedido in (select distinct numero from vorta.clausula_in where chave = 1)) loop vorta_ven.pkg_item_pedido_lote.atualiza_item_pedido(reg.sequencial_item_pedido); end loop;
  for reg in (select sequencial_item_pedido from vorta_ven.item_pedido where sequencial_item_pedido in (select distinct numero from vorta.clausula_in where chave = 2)) loop UPDATE vorta_ven.item_pedido SET expedido = 1 WHERE sequencial_item_pedido = reg.sequencial_item_pedido; vorta_ven.pkg_item_pedido_lote.atualiza_item_pedido(reg.sequencial_item_pedido); end loop;
END;  
)sql";

// Key 2 only, for moves whose source items are not to be recalculated.
const char* const kSqlRecalculaDestino = R"sql(
BEGIN 
  for reg in (select sequencial_item_pedido from vorta_ven.item_pedido where sequencial_item_pedido in (select distinct numero from vorta.clausula_in where chave = 2)) loop UPDATE vorta_ven.item_pedido SET expedido = 1 WHERE sequencial_item_pedido = reg.sequencial_item_pedido; vorta_ven.pkg_item_pedido_lote.atualiza_item_pedido(reg.sequencial_item_pedido); end loop;
END;  
)sql";

// The items are updated and recalculated at MASTER, but the list of keys is still read from the
// local clausula_in, where the move wrote it.
const char* const kSqlRecalculaDestinoRemoto = R"sql(
BEGIN 
  for reg in (select sequencial_item_pedido from vorta_ven.item_pedido@MASTER where sequencial_item_pedido in (select distinct numero from vorta.clausula_in where chave = 2)) loop UPDATE vorta_ven.item_pedido@MASTER SET expedido = 1 WHERE sequencial_item_pedido = reg.sequencial_item_pedido; vorta_ven.pkg_item_pedido_lote.atualiza_item_pedido@MASTER(reg.sequencial_item_pedido); end loop;
END;  
)sql";

// Key 1 is handled locally and key 2 at MASTER, for a local source whose boxes went through the
// link.
const char* const kSqlRecalculaOrigemDestinoRemoto = R"sql(
BEGIN 
  for reg in (select sequencial_item_pedido from vorta_ven.item_pedido where sequencial_item_pedido in (select distinct numero from vorta.clausula_in where chave = 1)) loop vorta_ven.pkg_item_pedido_lote.atualiza_item_pedido(reg.sequencial_item_pedido); end loop;
  for reg in (select sequencial_item_pedido from vorta_ven.item_pedido@MASTER where sequencial_item_pedido in (select distinct numero from vorta.clausula_in where chave = 2)) loop UPDATE vorta_ven.item_pedido@MASTER SET expedido = 1 WHERE sequencial_item_pedido = reg.sequencial_item_pedido; vorta_ven.pkg_item_pedido_lote.atualiza_item_pedido@MASTER(reg.sequencial_item_pedido); end loop;
END;  
)sql";

const char* const kSqlControleDaCaixa = R"sql(
SELECT ID_CONTROLE_ETIQUETA, SEQUENCIAL_PEDIDO_ORIGEM, SEQUENCIAL_PEDIDO_DESTINO FROM VORTA_VEN.CONTROLE_ETIQUETA WHERE NUMERO_CAIXA = :NUMERO_CAIXA
)sql";

const char* const kSqlExcluiControle = R"sql(
DELETE FROM VORTA_VEN.CONTROLE_ETIQUETA WHERE ID_CONTROLE_ETIQUETA = :ID_CONTROLE_ETIQUETA
)sql";

const char* const kSqlFaturado = R"sql(
SELECT /*PRG #6174*/ SITUACAO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

}  // namespace

// Returns true when the box already had a control row for this pair of orders, in either
// direction, and that row was deleted; the caller then writes no new one. Example: a row 100 to
// 200 exists and the box moves back, so de = 200 and para = 100. The second half of the test
// matches, the row goes, and the two moves leave no trace. No row, or a row for another pair,
// gives false and changes nothing.
bool TF_ExportacaoProdutosExpedidos::DesfazControleEtiqueta(const Variant& caixa, double de,
                                                            double para) {
  auto c = AbreQuery(kSqlControleDaCaixa, {{"NUMERO_CAIXA", caixa}});
  if (c->IsEmpty()) return false;
  const double origem = ValorOuZero(c->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->Value());
  const double destino = ValorOuZero(c->FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->Value());
  if (!((origem == de && destino == para) || (origem == para && destino == de))) return false;
  ExecutaSQL(kSqlExcluiControle,
             {{"ID_CONTROLE_ETIQUETA", c->FieldByName("ID_CONTROLE_ETIQUETA")->Value()}});
  return true;
}

// Moves boxes from origin to destination when paraDestino is true, and back when it is false;
// every side-dependent value is chosen here, so the rest is written once in terms of source and
// target. The click handlers must set nTodos first, and VerificaPedido and VerificaItem must have
// filled the links, the item numbers and the lists. The checks rely on Recusa not returning.
void TF_ExportacaoProdutosExpedidos::TransfereCaixas(bool paraDestino) {
  TQuery* fonte = paraDestino ? Q_Origem : Q_Destino;
  TcxGridDBTableView* vista = paraDestino ? cxGridOrigemDBTableView1 : cxGridDestinoDBTableView1;
  const double pedidoFonte = paraDestino ? PedidoOrigem() : PedidoDestino();
  const double pedidoAlvo = paraDestino ? PedidoDestino() : PedidoOrigem();
  const std::string ladoFonte = paraDestino ? link_PedidoOrigem : link_PedidoDestino;
  const std::string ladoAlvo = paraDestino ? link_PedidoDestino : link_PedidoOrigem;
  const double itemAlvo = paraDestino ? nSeqItemPedidoDestino : nSeqItemPedidoOrigem;

  // Both keys are emptied before anything else, or items left from an earlier move would be
  // recalculated with this one.
  LimpaClausulaIn(1);
  LimpaClausulaIn(2);
  // While a transfer is being undone, an empty list just means there is nothing to bring back, so
  // the method leaves quietly. In ordinary use it is refused.
  if (!fonte->Active() || fonte->IsEmpty()) {
    if (vDesfazerTransferenciaPedido) return;
    Recusa("Nenhum Registro encontrado para transferir !", mtError);
  }
  // A chosen origin item needs a chosen destination item. Origin 55 with destination empty or 0 is
  // refused, while 0 on both sides passes and means all items. The test reads the two fields the
  // same way whichever direction the boxes go.
  if (StrToFloatDef(Trim(Edt_ItemOrigem->Text()), 0) != 0 &&
      StrToFloatDef(Trim(Edt_ItemDestino->Text()), 0) == 0)
    Recusa("Selecione o item de destino!", mtError);
  // Any nonzero nTodos selects the whole grid, so moving all boxes and moving some share the path
  // below.
  if (nTodos != 0) vista->SelectAll();
  if (vista->SelectedRowCount() == 0)
    Recusa(
        "Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha "
        "desejada !",
        mtError);
  if (pedidoFonte == 0)
    Recusa("É necessário selecionar o pedido onde se encontram as etiquetas !", mtError);
  if (pedidoAlvo == 0)
    Recusa("É necessário selecionar o pedido para onde serão movidas as etiquetas !", mtError);
  // An invoiced source is refused in ordinary use. A return and a cancellation are let through
  // because the boxes they move belong to an order already invoiced.
  if (!executandoDevolucao && !executandoCancelamentoNFe) {
    auto s = AbreQuery(kSqlFaturado, {{"SEQUENCIAL_PEDIDO", Variant(pedidoFonte)}});
    if (!s->IsEmpty() && Trim(s->FieldByName("SITUACAO")->AsString()) == "F")
      Recusa("Não é permitido exportar caixas de Pedidos já Faturados!", mtError);
  }

  // The control rows of an all-boxes move are written for the list as it
  // stood before the move.
  std::vector<Variant> caixasAntes;
  if (nTodos != 0)
    for (fonte->First(); !fonte->Eof(); fonte->Next())
      caixasAntes.push_back(fonte->FieldByName("NUMERO_CAIXA")->Value());

  // The loop below jumps from record to record; the bound controls are kept from following each
  // jump.
  fonte->DisableControls();
  // Runs on every way out from here, exceptions included, so the grids come back to life and show
  // what the database holds after the move or its failure. Being tied to the function's scope, it
  // runs after the closing message has been answered.
  ScopeExit reabre([&] {
    fonte->EnableControls();
    for (TQuery* q : {Q_Origem, Q_Destino}) {
      q->Close();
      q->Open();
    }
  });
  // Example: source LOCAL and target REMOTO give kSqlMoveLocalRemoto. The block is fixed for the
  // whole run, as all boxes share the same two orders.
  const char* bloco = ladoFonte == "LOCAL"
                          ? (ladoAlvo == "LOCAL" ? kSqlMoveLocalLocal : kSqlMoveLocalRemoto)
                          : (ladoAlvo == "LOCAL" ? kSqlMoveRemotoLocal : kSqlMoveRemotoRemoto);
  // The text is set once, before the loop; each box then only changes the parameters.
  Q_Item_Pedido_Destino->SQL.SetText(ladoAlvo == "REMOTO" ? kSqlItemPedidoDestinoRemoto
                                                          : kSqlItemPedidoDestinoLocal);
  std::string naoMovidos;
  std::string ultimoNaoMovido;
  int movidos = 0;
  Variant caixaAtual;
  try {
    NaTransacao(*fonte->Database(), [&] {
      // The record numbers are copied out before the loop starts moving the cursor, so the set of
      // boxes to move is settled by then.
      std::vector<int> linhas;
      for (int k = 0; k < vista->SelectedRowCount(); ++k)
        linhas.push_back(vista->SelectedRows(k).RecNo);
      for (int recNo : linhas) {
        fonte->SetRecNo(recNo);
        const Variant lote = fonte->FieldByName("ID_ITEM_PEDIDO_LOTE")->Value();
        // The receiving item is looked up afresh for each box, by its shipped product, the target
        // order and the target item, which is 0 when the item field was left at all items.
        Q_Item_Pedido_Destino->Close();
        Q_Item_Pedido_Destino->ParamByName("sequencial_produto_expedido")
            .SetValue(fonte->FieldByName("PRODUTO_EXPEDIDO")->Value());
        Q_Item_Pedido_Destino->ParamByName("sequencial_pedido").SetValue(Variant(pedidoAlvo));
        Q_Item_Pedido_Destino->ParamByName("sequencial_item_pedido").SetValue(Variant(itemAlvo));
        Q_Item_Pedido_Destino->Open();
        caixaAtual = fonte->FieldByName("NUMERO_CAIXA")->Value();
        // A box with no receiving item stays where it is and the others still move. Its product is
        // noted for the closing message, without repeating it for consecutive boxes: A, A, B is
        // reported as A and B.
        if (Q_Item_Pedido_Destino->IsEmpty()) {
          const std::string produto = fonte->FieldByName("PRODUTO")->AsString();
          if (produto != ultimoNaoMovido) naoMovidos += produto + "\r";
          ultimoNaoMovido = produto;
          continue;
        }
        const Variant receptor =
            Q_Item_Pedido_Destino->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value();
        ExecutaSQL(bloco, {{"id_item_pedido_lote", lote}, {"seq_item_pedido_destino", receptor}});
        // The source list is not reopened until the function ends, so it still gives the item the
        // box came from, even though the row has already been moved.
        InsereClausulaIn(1, fonte->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value());
        InsereClausulaIn(2, receptor);
        ++movidos;
        auto c = AbreQuery(kSqlCategoriaOrigem, {{"PedidoOrigem", Variant(pedidoFonte)}});
        if (!c->IsEmpty() && ValorOuZero(c->FieldByName("GERA_CONSISTENCIA_ENTRADA")->Value()) == 1)
          ExecutaSQL(kSqlExcluiConsistencia,
                     {{"numero_caixa", caixaAtual}, {"sequencial_Pedido", Variant(pedidoFonte)}});
      }
      // With no box moved both keys are empty and there is nothing to recalculate.
      if (movidos > 0) {
        // Source items are recalculated only when they are local and neither a return nor a
        // cancellation is running. An ordinary move from LOCAL to REMOTO runs
        // kSqlRecalculaOrigemDestinoRemoto; the same move during a cancellation runs
        // kSqlRecalculaDestinoRemoto.
        const bool recalculaFonte =
            ladoFonte == "LOCAL" && !executandoDevolucao && !executandoCancelamentoNFe;
        const bool alvoRemoto = ladoAlvo == "REMOTO";
        ExecutaSQL(recalculaFonte
                       ? (alvoRemoto ? kSqlRecalculaOrigemDestinoRemoto : kSqlRecalculaOrigem)
                       : (alvoRemoto ? kSqlRecalculaDestinoRemoto : kSqlRecalculaDestino));
      }
      // If even one box stayed behind, no control row is written or removed. This leaves only the
      // lambda, and normally, so the moves already made are not treated as a failure.
      if (!naoMovidos.empty()) return;
      std::vector<Variant> caixas = nTodos != 0 ? caixasAntes : std::vector<Variant>{caixaAtual};
      for (const Variant& caixa : caixas) {
        // Moving a box back cancels its earlier control row, so no second row is written for it.
        if (DesfazControleEtiqueta(caixa, pedidoFonte, pedidoAlvo)) continue;
        ExecutaSQL(kSqlControle, {{"ID_CONTROLE_ETIQUETA",
                                   Variant(ProximoSequencial("VORTA_VEN.SQ_CONTROLE_ETIQUETA"))},
                                  {"NUMERO_CAIXA", caixa},
                                  {"SEQUENCIAL_PEDIDO_ORIGEM", Variant(pedidoFonte)},
                                  {"SEQUENCIAL_PEDIDO_DESTINO", Variant(pedidoAlvo)},
                                  {"DATA_TRANSFERENCIA", Variant(Now())}});
      }
    });
  } catch (const EAbort&) {
    // This handler has to stand before the general one, which would replace EAbort with a plain
    // Exception and lose its type. Other errors reach the caller as Exception with the same text,
    // so callers cannot tell them apart by type.
    throw;
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
  if (!naoMovidos.empty())
    MessageDlg(
        "Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser "
        "transferidos.\r" +
            naoMovidos,
        mtInformation, {mbOK});
}

namespace {

// Any answer other than Yes counts as a refusal.
bool Confirma(const char* pergunta) {
  return Application().MessageBox(pergunta, ".:: Confirmação ::.", MB_YESNO | MB_ICONQUESTION) ==
         IDYES;
}

constexpr const char* kSelecionadas =
    "Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido "
    "origem/destino ?";
constexpr const char* kTodas =
    "Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino "
    "?";

}  // namespace

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoClick(TObject*) {
  nTodos = 0;
  if (Confirma(kSelecionadas)) TransfereCaixas(true);
}

// nTodos has to be set before TransfereCaixas reads it. A cancellation asks nothing, because
// FormShow presses this button by itself.
void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoTodosClick(TObject*) {
  nTodos = 1;
  if (executandoCancelamentoNFe || Confirma(kTodas)) TransfereCaixas(true);
}

void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemClick(TObject*) {
  nTodos = 0;
  if (Confirma(kSelecionadas)) TransfereCaixas(false);
}

// TransfereCaixas tests nTodos only against zero, so 2 acts there just as 1 does. The undo of a
// transfer calls this handler directly and, with executandoCancelamentoNFe set, gets no question
// either.
void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemTodosClick(TObject*) {
  nTodos = 2;
  if (executandoCancelamentoNFe || Confirma(kTodas)) TransfereCaixas(false);
}

}  // namespace vorta
