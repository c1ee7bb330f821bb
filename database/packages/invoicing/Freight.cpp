// Freight documents (generated, cancelled, their titles) and the freight of a
// romaneio, by hand or from the price table.
#include <string>
#include <vector>

#include "database/packages/invoicing/StandIns.h"
#include "platform/db/oracle/Functions.h"

namespace vorta::invoicing {

namespace {

using oracle::NumberText;

// ---- statements -------------------------------------------------------------------

// The notes handed over under CLAUSULA_IN key 1, with their client's entity
// (the document's recipient) and the recipient's address and town.
constexpr const char* kSqlNotasDoFrete = R"sql(
SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.CODIGO_EMPRESA, NS.NOTA_SAIDA, NS.SERIE, NS.DATA_EMISSAO,
       NS.VALOR_TOTAL, E.ID_ENTIDADE DESTINATARIO,
       TRIM(E.ENDERECO || ' ' || E.NUMERO) ENDERECO_DESTINATARIO,
       E.CIDADE CIDADE_DESTINATARIO, E.UF UF_DESTINATARIO
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE C, VORTA_VEN.ENTIDADE E
 WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 1)
   AND C.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
   AND E.ID_ENTIDADE (+) = C.ID_ENTIDADE
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA
)sql";

// The town of an entity: the one of its postcode, else the one of its
// town's name in its state.
constexpr const char* kSqlCidadeDaEntidade = R"sql(
SELECT NVL((SELECT CE.CODIGO_CIDADE FROM VORTA_FIN.CEP CE WHERE CE.CEP = E.CEP),
           (SELECT MIN(CI.ID_CIDADE) FROM VORTA_FIN.CIDADE CI
             WHERE UPPER(CI.DESCRICAO) = UPPER(E.CIDADE) AND CI.UF = E.UF)) ID_CIDADE
  FROM VORTA_VEN.ENTIDADE E
 WHERE E.ID_ENTIDADE = :ENTIDADE
)sql";

constexpr const char* kSqlUfDaCidade = R"sql(
SELECT UF FROM VORTA_FIN.CIDADE WHERE ID_CIDADE = :CIDADE
)sql";

// The CFOP of a freight between two states.
constexpr const char* kSqlCfopDoFrete = R"sql(
SELECT CODIGO_NATUREZA_OPERACAO FROM VORTA_VEN.NATUREZA_OPERACAO_FRETE
 WHERE UF_REMETENTE = :UF_REMETENTE AND UF_DESTINATARIO = :UF_DESTINATARIO
)sql";

constexpr const char* kSqlProximoCtrcDaEmpresa = R"sql(
SELECT NVL(MAX(NUMERO_CTRC), 0) + 1 FROM VORTA_PEC.FRETE_CTRC WHERE CODIGO_EMPRESA = :EMPRESA
)sql";

constexpr const char* kSqlInsereFrete = R"sql(
INSERT INTO VORTA_PEC.FRETE_CTRC
  (ID_FRETE_CTRC, NUMERO_CTRC, CODIGO_EMPRESA, SEQUENCIAL_NOTA_SAIDA, SITUACAO, LIBERADO,
   SITUACAO_CTE, TIPO_CONHECIMENTO, TIPO_SERVICO, TIPO_FRETE, TIPO_VIAGEM, CODIGO_FRETE,
   DATA_EMISSAO, DATA_RETORNO, DATA_INCLUSAO, USUARIO_INCLUSAO,
   ID_ENTIDADE_REMETENTE, PROPRIEDADE_RURAL_REMETENTE, ID_ENTIDADE_DESTINATARIO,
   PROPRIEDADE_RURAL_DESTINATARIO, ENDERECO_DESTINATARIO, CIDADE_DESTINATARIO,
   UF_DESTINATARIO, ID_CIDADE_COLETA, ID_CIDADE_ENTREGA, CODIGO_NATUREZA_OPERACAO,
   ID_PRECO_FRETE, ID_NATUREZA_CARGA, QUEMPAGA, OBSERVACAO, TRANSPORTADORA, PESO_FRETE,
   PESO_FATURA, TIPO_PRECO, VALOR_SUBTOTAL, VALOR_SEC_CAT, VALOR_DESPESAS, VALOR_PEDAGIO,
   VALOR_OUTROS, BASE_CALCULO, ALIQUOTA, VALOR_ICMS, VALOR_TOTAL, TOTAL_FATURA, NOTA_PROPRIA,
   NOTA_SAIDA_TRANSPORTADA, SERIE_NF_TRANSPORTADA, EMISSAO_NF_TRANSPORTADA,
   TOTAL_NF_TRANSPORTADA, MODELO_NF_TRANSPORTADA, NOTAS_MANIFESTO)
VALUES
  (:ID, :NUMERO, :EMPRESA, :NOTA, 'P', 0,
   'D', 'N', 0, 'P', 'I', 0,
   TRUNC(SYSDATE), TRUNC(SYSDATE), SYSDATE, USER,
   :REMETENTE, 0, :DESTINATARIO,
   0, :ENDERECO_DESTINATARIO, :CIDADE_DESTINATARIO,
   :UF_DESTINATARIO, :COLETA, :ENTREGA, :CFOP,
   :PRECO, :NATUREZA, :QUEM_PAGA, :OBSERVACAO, :TRANSPORTADORA, :PESO,
   :PESO_NOTA, :TIPO, :VALOR, 0, 0, 0,
   0, :VALOR, 0, 0, :VALOR, :VALOR_NOTA, 1,
   :NUMERO_NOTA, :SERIE_NOTA, :EMISSAO_NOTA,
   :VALOR_NOTA, '55', :NUMERO_NOTA)
)sql";

constexpr const char* kSqlInsereNotaDoFrete = R"sql(
INSERT INTO VORTA_PEC.FRETE_CTRC_NOTA
  (ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC, MODELO_NF, NOTA_FISCAL_PROPRIA, SEQUENCIAL_NOTA_SAIDA,
   NUMERO_DOCUMENTO, SERIE, DATA_EMISSAO, VALOR_TOTAL_NF)
VALUES
  (VORTA_PEC.SQ_FRETE_CTRC_NOTA.NEXTVAL, :ID, '55', 1, :NOTA,
   :NUMERO, :SERIE, :EMISSAO, :VALOR)
)sql";

constexpr const char* kSqlCancelaFrete = R"sql(
UPDATE VORTA_PEC.FRETE_CTRC
   SET SITUACAO = 'C', DATA_CANCELAMENTO = SYSDATE, USUARIO_CANCELAMENTO = USER
 WHERE ID_FRETE_CTRC = :ID
   AND SITUACAO <> 'C'
)sql";

constexpr const char* kSqlEsqueceNotasDoFrete = R"sql(
UPDATE VORTA_PEC.FRETE_CTRC
   SET SEQUENCIAL_NOTA_ENTRADA = NULL, SEQUENCIAL_NOTA_SAIDA_FRETE = NULL
 WHERE ID_FRETE_CTRC = :ID
)sql";

constexpr const char* kSqlExcluiTituloPagar = R"sql(
DELETE FROM VORTA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = :T
)sql";

constexpr const char* kSqlExcluiTituloReceber = R"sql(
DELETE FROM VORTA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = :T
)sql";

constexpr const char* kSqlFreteComFornecedor = R"sql(
SELECT F.CODIGO_EMPRESA, NVL(F.VALOR_TOTAL, 0) VALOR_TOTAL, P.FORNECEDOR_TITULO_FRETE
  FROM VORTA_PEC.FRETE_CTRC F, VORTA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA (+) = F.CODIGO_EMPRESA
   AND F.ID_FRETE_CTRC = :ID
)sql";

constexpr const char* kSqlInsereTituloPagarFrete = R"sql(
INSERT INTO VORTA_FIN.TITULO_PAGAR
  (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_VENCIMENTO,
   VALOR, SITUACAO)
SELECT NVL(MAX(SEQUENCIAL_TITULO_PAGAR), 0) + 1, :E, :F, :T, :V,
       :VALOR, 'A'
  FROM VORTA_FIN.TITULO_PAGAR
)sql";

constexpr const char* kSqlInsereTituloReceberFrete = R"sql(
INSERT INTO VORTA_FIN.TITULO_RECEBER
  (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, PARCELA, DATA_EMISSAO,
   DATA_VENCIMENTO, VALOR, ID_ESPECIE_COBRANCA, SITUACAO, OBSERVACAO)
VALUES
  (VORTA_FIN.SQ_TITULO_RECEBER.NEXTVAL, :E, :T, 1, TRUNC(SYSDATE),
   :V, :VALOR, :ESPECIE, 'A', :OBS)
)sql";

constexpr const char* kSqlMaiorCtrc = R"sql(
SELECT NVL(MAX(NUMERO_CTRC), 0) FROM VORTA_PEC.FRETE_CTRC WHERE CODIGO_EMPRESA = :E
)sql";

// Gross weight of each order of the romaneio: the item's weighed gross weight,
// else what it bills plus its packaging and tare (none for bone-in cuts).
constexpr const char* kSqlPesoBrutoDosPedidos = R"sql(
SELECT P.SEQUENCIAL_PEDIDO, NVL(P.RATEIO_FRETE, 1) RATEIO_FRETE,
       NVL(SUM(NVL(IP.QUANTIDADE_PESO_BRUTO, NVL(IP.QUANTIDADE_FATURAR, 0) +
           CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0 ELSE
             (NVL(PR.EMBALAGEM_INDIVIDUAL, 0) * NVL(PR.QUANTIDADE_EMBALAGEM, 0) +
              NVL(EM.PESO, 0) + NVL(PR.TARA_PRODUCAO, 0)) *
             NVL(IP.QUANTIDADE_FATURAR, 0) END)), 0) PESO_BRUTO
  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO PR,
       VORTA_VEN.EMBALAGEM EM
 WHERE P.SEQUENCIAL_ROMANEIO = :R
   AND IP.SEQUENCIAL_PEDIDO (+) = P.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO (+) = IP.SEQUENCIAL_PRODUTO
   AND EM.ID_EMBALAGEM (+) = PR.ID_EMBALAGEM
 GROUP BY P.SEQUENCIAL_PEDIDO, P.RATEIO_FRETE
 ORDER BY P.SEQUENCIAL_PEDIDO
)sql";

constexpr const char* kSqlPrecoFreteDoRomaneio = R"sql(
SELECT VALOR_FRETE_TABELA FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R
)sql";

constexpr const char* kSqlFreteManualDoPedido = R"sql(
UPDATE VORTA_VEN.PEDIDO
   SET VALOR_FRETE = :PRECO, VALOR_FRETE_PAGAR = :PAGAR
 WHERE SEQUENCIAL_PEDIDO = :P
)sql";

constexpr const char* kSqlFreteDoRomaneio = R"sql(
UPDATE VORTA_VEN.ROMANEIO SET VALOR_FRETE = :T WHERE SEQUENCIAL_ROMANEIO = :R
)sql";

constexpr const char* kSqlPrecoEDespesasDoRomaneio = R"sql(
SELECT NVL(VALOR_FRETE_TABELA, 0) PRECO,
       NVL(VALOR_DESCARGA, 0) + NVL(VALOR_PEDAGIO, 0) + NVL(VALOR_SEGURO, 0) +
         NVL(DESPESA_ADICIONAL_FRETE, 0) DESPESAS
  FROM VORTA_VEN.ROMANEIO
 WHERE SEQUENCIAL_ROMANEIO = :R
)sql";

constexpr const char* kSqlFreteAPagarDoPedido = R"sql(
UPDATE VORTA_VEN.PEDIDO SET VALOR_FRETE_PAGAR = :PAGAR WHERE SEQUENCIAL_PEDIDO = :P
)sql";

constexpr const char* kSqlSaldoPedidoCte = R"sql(
SELECT NVL(SALDO, 0) FROM VORTA_FIS.CTE_PEDIDO WHERE ID_CTE_PEDIDO = :PEDIDO
)sql";

constexpr const char* kSqlDescricaoEquipamento = R"sql(
SELECT DESCRICAO FROM VORTA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = :CODIGO
)sql";

// The documents are titled after their key.
std::string FreightTitle(const Variant& documento) {
  return "CTRC " + NumberText(documento.AsFloat());
}

}  // namespace

// ---- freight documents ------------------------------------------------------------

// A freight document for each note handed over under CLAUSULA_IN key 1 (the
// screens find a note's document by the note's key), numbered on from the
// company's highest number, pending, with what the generation screen sent:
// the sender, price, cargo nature, who pays, remark, carrier, weights and
// kind of freight. The note's client is the recipient, at its address; the
// goods are picked up in the sender's town and delivered in the
// recipient's, under the CFOP registered between their states. The freight
// is the weight charged at the price per tonne, or with no price (the
// automatic composition) the value sent; the carried note is the document's
// note and what a cargo manifest loads.
void GenerateFreight(Connection& c, Args& args) {
  CheckArity(args, 11, 11, "GERAR_FRETE");
  Records notas = Rows(c, kSqlNotasDoFrete);
  if (notas.empty()) AppError("Nenhuma nota fiscal informada para o frete!");
  auto cidade = [&c](const Variant& entidade) {
    if (entidade.IsNull()) return Variant();
    Records r = Rows(c, kSqlCidadeDaEntidade, {{"ENTIDADE", entidade}});
    return r.empty() ? Variant() : r.front()["ID_CIDADE"];
  };
  const Variant coleta = cidade(args[1].Value);
  const Variant ufRemetente =
      coleta.IsNull() ? Variant() : One(c, kSqlUfDaCidade, {{"CIDADE", coleta}});
  const double preco = args[2].Value.AsFloat();
  const double peso = args[7].Value.AsFloat();
  const double valor =
      preco != 0 ? Cents(peso / 1000 * args[8].Value.AsFloat()) : Cents(args[8].Value.AsFloat());
  for (const Record n : notas) {
    const double id = Sequence(c, "VORTA_PEC.SQ_FRETE_CTRC");
    const Variant numero = One(c, kSqlProximoCtrcDaEmpresa, {{"EMPRESA", n["CODIGO_EMPRESA"]}});
    Variant cfop;
    if (!ufRemetente.IsNull() && !n["UF_DESTINATARIO"].IsNull()) {
      Records r = Rows(c, kSqlCfopDoFrete,
                       {{"UF_REMETENTE", ufRemetente}, {"UF_DESTINATARIO", n["UF_DESTINATARIO"]}});
      if (!r.empty()) cfop = r.front()["CODIGO_NATUREZA_OPERACAO"];
    }
    Exec(c, kSqlInsereFrete,
         {{"ID", Variant(id)},
          {"NUMERO", numero},
          {"EMPRESA", n["CODIGO_EMPRESA"]},
          {"NOTA", n["SEQUENCIAL_NOTA_SAIDA"]},
          {"REMETENTE", args[1].Value},
          {"DESTINATARIO", n["DESTINATARIO"]},
          {"ENDERECO_DESTINATARIO", n["ENDERECO_DESTINATARIO"]},
          {"CIDADE_DESTINATARIO", n["CIDADE_DESTINATARIO"]},
          {"UF_DESTINATARIO", n["UF_DESTINATARIO"]},
          {"COLETA", coleta},
          {"ENTREGA", cidade(n["DESTINATARIO"])},
          {"CFOP", cfop},
          {"PRECO", args[2].Value},
          {"NATUREZA", args[3].Value},
          {"QUEM_PAGA", args[4].Value},
          {"OBSERVACAO", args[5].Value},
          {"TRANSPORTADORA", args[6].Value},
          {"PESO", args[7].Value},
          {"PESO_NOTA", args[9].Value},
          {"TIPO", args[10].Value},
          {"VALOR", Variant(valor)},
          {"VALOR_NOTA", n["VALOR_TOTAL"]},
          {"NUMERO_NOTA", n["NOTA_SAIDA"]},
          {"SERIE_NOTA", n["SERIE"]},
          {"EMISSAO_NOTA", n["DATA_EMISSAO"]}});
    Exec(c, kSqlInsereNotaDoFrete,
         {{"ID", Variant(id)},
          {"NOTA", n["SEQUENCIAL_NOTA_SAIDA"]},
          {"NUMERO", n["NOTA_SAIDA"]},
          {"SERIE", n["SERIE"]},
          {"EMISSAO", n["DATA_EMISSAO"]},
          {"VALOR", n["VALOR_TOTAL"]}});
  }
}

// The document is cancelled with who and when; a cancelled one stays as it is.
void CancelFreight(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "CANCELA_FRETE");
  Exec(c, kSqlCancelaFrete, {{"ID", args[0].Value}});
}

// Forgets the incoming note and outgoing freight note generated for the
// document and removes the titles GERA_NOTA made for it.
void UndoFreightNotes(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESFAZER_NOTA");
  Exec(c, kSqlEsqueceNotasDoFrete, {{"ID", args[0].Value}});
  const std::string titulo = FreightTitle(args[0].Value);
  Exec(c, kSqlExcluiTituloPagar, {{"T", Variant(titulo)}});
  Exec(c, kSqlExcluiTituloReceber, {{"T", Variant(titulo)}});
}

// The document's titles, numbered "CTRC <key>" for the document's value: a
// payable one to the company's title supplier when the payable side is given
// (a cost object other than 0, a null one included, or an account other
// than 0), a receivable one when a collection kind other than 0 is given.
// The incoming note of the payable side is not modelled.
void GenerateFreightNotes(Connection& c, Args& args) {
  CheckArity(args, 10, 10, "GERA_NOTA");
  Records doc = Rows(c, kSqlFreteComFornecedor, {{"ID", args[0].Value}});
  if (doc.empty()) AppError("Frete CTRC não encontrado.");
  const Record frete = doc.front();
  const std::string titulo = FreightTitle(args[0].Value);
  const Variant& objetoPagar = args[1].Value;
  const bool pagar =
      objetoPagar.IsNull() || objetoPagar.AsFloat() != 0 || args[9].Value.AsFloat() != 0;
  if (pagar)
    Exec(c, kSqlInsereTituloPagarFrete,
         {{"E", frete["CODIGO_EMPRESA"]},
          {"F", frete["FORNECEDOR_TITULO_FRETE"]},
          {"T", Variant(titulo)},
          {"V", args[3].Value},
          {"VALOR", frete["VALOR_TOTAL"]}});
  const std::string especie = args[5].Value.AsString();
  if (!especie.empty() && especie != "0")
    Exec(c, kSqlInsereTituloReceberFrete,
         {{"E", frete["CODIGO_EMPRESA"]},
          {"T", Variant(titulo)},
          {"V", args[6].Value},
          {"VALOR", frete["VALOR_TOTAL"]},
          {"ESPECIE", Variant(especie)},
          {"OBS", args[7].Value}});
}

// The next CT-e number of the company: one above its highest document.
Variant NextCteNumber(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "GERAR_NUMERO_CTE");
  return Variant(One(c, kSqlMaiorCtrc, {{"E", args[0].Value}}).AsFloat() + 1);
}

Variant CteOrderBalance(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "SALDO_PEDIDO_CTE");
  return Variant(One(c, kSqlSaldoPedidoCte, {{"PEDIDO", args[0].Value}}).AsFloat());
}

Variant EquipmentDescription(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESCRICAO_EQUIPAMENTO");
  return One(c, kSqlDescricaoEquipamento, {{"CODIGO", args[0].Value}});
}

// ---- romaneio freight -------------------------------------------------------------

// Manual freight: the price per kilogram typed on the romaneio, charged to
// each order that shares the freight by its gross weight.
void FreightByHand(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "CALCULAR_FRETE_MANUAL");
  const Variant romaneio = args[0].Value;
  const double preco = One(c, kSqlPrecoFreteDoRomaneio, {{"R", romaneio}}).AsFloat();
  double total = 0;
  for (const Record pedido : Rows(c, kSqlPesoBrutoDosPedidos, {{"R", romaneio}})) {
    const bool rateia = pedido["RATEIO_FRETE"].AsFloat() != 0;
    const double pagar = rateia ? Cents(preco * pedido["PESO_BRUTO"].AsFloat()) : 0;
    total += pagar;
    Exec(c, kSqlFreteManualDoPedido,
         {{"PRECO", Variant(rateia ? preco : 0.0)},
          {"PAGAR", Variant(pagar)},
          {"P", pedido["SEQUENCIAL_PEDIDO"]}});
  }
  Exec(c, kSqlFreteDoRomaneio, {{"T", Variant(Cents(total))}, {"R", romaneio}});
}

// Automatic freight: the table's price per kilogram over the gross weight of
// the orders that share the freight, plus unloading, toll, insurance and
// additional expenses, split by weight (the last order takes the cents left).
void FreightFromTable(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "CALCULAR_FRETE_AUTOMATICO");
  const Variant romaneio = args[0].Value;
  Records r = Rows(c, kSqlPrecoEDespesasDoRomaneio, {{"R", romaneio}});
  if (r.empty()) AppError("Romaneio não encontrado.");
  const double preco = r.front()["PRECO"].AsFloat();
  const Records pedidos = Rows(c, kSqlPesoBrutoDosPedidos, {{"R", romaneio}});
  auto rateia = [&](size_t i) { return pedidos[i]["RATEIO_FRETE"].AsFloat() != 0; };
  auto peso = [&](size_t i) { return pedidos[i]["PESO_BRUTO"].AsFloat(); };
  double pesoTotal = 0;
  for (size_t i = 0; i < pedidos.size(); ++i)
    if (rateia(i)) pesoTotal += peso(i);
  const double total = Cents(preco * pesoTotal + r.front()["DESPESAS"].AsFloat());
  double restante = total;
  size_t ultimo = pedidos.size();
  for (size_t i = 0; i < pedidos.size(); ++i)
    if (rateia(i)) ultimo = i;
  for (size_t i = 0; i < pedidos.size(); ++i) {
    double pagar = 0;
    if (i == ultimo)
      pagar = Cents(restante);
    else if (rateia(i) && pesoTotal > 0)
      pagar = Cents(total * peso(i) / pesoTotal);
    restante -= pagar;
    Exec(c, kSqlFreteAPagarDoPedido,
         {{"PAGAR", Variant(pagar)}, {"P", pedidos[i]["SEQUENCIAL_PEDIDO"]}});
  }
  Exec(c, kSqlFreteDoRomaneio, {{"T", Variant(total)}, {"R", romaneio}});
}

}  // namespace vorta::invoicing
