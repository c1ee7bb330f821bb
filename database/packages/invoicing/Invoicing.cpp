// Romaneios invoiced and undone, NF-e numbers, notes cancelled and the
// company's billing dates.
#include <cmath>
#include <string>
#include <vector>

#include "database/packages/invoicing/StandIns.h"
#include "platform/core/Format.h"
#include "platform/db/oracle/Functions.h"

namespace vorta::invoicing {

namespace {

using oracle::NumberText;

// ---- statements -------------------------------------------------------------------

// The romaneio with what makes it ready, read from its master when it is a
// child of a group.
constexpr const char* kSqlRomaneioApto = R"sql(
SELECT R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA, R.SEQUENCIAL_TRANSPORTADORA, R.SITUACAO,
       NVL(M.PLACA_VEICULO, R.PLACA_VEICULO) PLACA_VEICULO,
       NVL(M.UF_PLACA, R.UF_PLACA) UF_PLACA,
       NVL(M.NUMERO_LACRE, R.NUMERO_LACRE) NUMERO_LACRE,
       NVL(M.CODIGO_MODALIDADE_FRETE, R.CODIGO_MODALIDADE_FRETE) CODIGO_MODALIDADE_FRETE,
       NVL(M.USUARIO_LIBERACAO_FATURAMENTO, R.USUARIO_LIBERACAO_FATURAMENTO)
         USUARIO_LIBERACAO_FATURAMENTO
  FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.ROMANEIO M
 WHERE M.SEQUENCIAL_ROMANEIO (+) = R.SEQUENCIAL_ROMANEIO_MESTRE
   AND R.SEQUENCIAL_ROMANEIO = :ROMANEIO
)sql";

constexpr const char* kSqlCabecalhoRomaneio = R"sql(
SELECT CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA
  FROM VORTA_VEN.ROMANEIO
 WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO
)sql";

constexpr const char* kSqlCategoriaPedido = R"sql(
SELECT C.SERIE, C.ESPECIE
  FROM VORTA_VEN.CATEGORIA_PEDIDO C
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA
)sql";

constexpr const char* kSqlSerieEmpresa = R"sql(
SELECT SERIE FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA
)sql";

constexpr const char* kSqlUltimaNota = R"sql(
SELECT SEQUENCIA_NOTA
  FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA
 WHERE CODIGO_EMPRESA = :EMPRESA
   AND SERIE = :SERIE
)sql";

constexpr const char* kSqlInsereNumeracao = R"sql(
INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SERIE, SEQUENCIA_NOTA)
VALUES (:EMPRESA, :SERIE, :NUMERO)
)sql";

constexpr const char* kSqlAtualizaNumeracao = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA
   SET SEQUENCIA_NOTA = :NUMERO
 WHERE CODIGO_EMPRESA = :EMPRESA
   AND SERIE = :SERIE
)sql";

constexpr const char* kSqlInsereItemNota = R"sql(
INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO
  (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO,
   QUANTIDADE, PESO, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, VALOR_TOTAL)
VALUES
  (VORTA_VEN.SQ_ITEM_SAIDA_PRODUTO.NEXTVAL, :NOTA, :ITEM, :PRODUTO,
   :QUANTIDADE, :PESO, :UNITARIO, :TIPO, :TOTAL)
)sql";

constexpr const char* kSqlInsereNfe = R"sql(
INSERT INTO VORTA_NFE.NOTA_FISCAL
  (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, MODELO, SERIE, NUMERO,
   NUMERO_DOCUMENTO, DATA_EMISSAO, SEQUENCIAL_NOTA, TIPO_DOCUMENTO)
VALUES
  (:NFE, :EMPRESA, 'D', 1, '55', :SERIE, :NUMERO, :NUMERO, :DATA, :NOTA, :TIPO)
)sql";

constexpr const char* kSqlInsereNota = R"sql(
INSERT INTO VORTA_MAT.NOTA_SAIDA
  (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, ESPECIE, SERIE,
   DATA_EMISSAO, DATA_SAIDA, TOTAL_PRODUTOS, VALOR_TOTAL, SITUACAO, SEQUENCIAL_ROMANEIO,
   PESO_LIQUIDO, PESO_BRUTO, CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE, FRETE,
   ALIQUOTA_FRETE, OBSERVACOES, SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO,
   ID_NOTA_FISCAL, ORIGEM)
VALUES
  (:NOTA, :NUMERO, :PEDIDO, :EMPRESA, :ESPECIE, :SERIE,
   :DATA, :DATA, :PRODUTOS, :TOTAL, 'G', :ROMANEIO,
   :PESO, :PESO_BRUTO, :CLIENTE, :TRANSPORTADORA, 'C', 0,
   0, :OBSERVACOES, :CATEGORIA, :CONDICAO,
   :NFE, 'A')
)sql";

// The collection account of a charge kind in the company, the first one.
constexpr const char* kSqlContaCobranca = R"sql(
SELECT CC.CODIGO_BANCO, CC.SEQUENCIAL_CONTA_CORRENTE
  FROM VORTA_FIN.CONTA_CORRENTE_ESPECIE CE, VORTA_FIN.CONTA_CORRENTE CC
 WHERE CC.SEQUENCIAL_CONTA_CORRENTE = CE.SEQUENCIAL_CONTA_CORRENTE
   AND CE.ID_ESPECIE_COBRANCA = :ESPECIE
   AND CE.CODIGO_EMPRESA = :EMPRESA
 ORDER BY CC.SEQUENCIAL_CONTA_CORRENTE
)sql";

constexpr const char* kSqlDiasCondicao = R"sql(
SELECT TOTAL_DIAS
  FROM VORTA_VEN.CONDICAO_PAGAMENTO
 WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO
)sql";

constexpr const char* kSqlInsereTitulo = R"sql(
INSERT INTO VORTA_FIN.TITULO_RECEBER
  (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO, PARCELA,
   DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, VALOR_ICMSST_ANTECIPADO,
   ID_ESPECIE_COBRANCA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, TITULO_ADIANTAMENTO, SITUACAO)
VALUES
  (:TITULO, :EMPRESA, :CLIENTE, :NUMERO, 1,
   :DATA, :DATA + :DIAS, :DATA + :DIAS, :VALOR, 0,
   :ESPECIE, :BANCO, :CONTA, 0, 'A')
)sql";

constexpr const char* kSqlRelacionaTitulo = R"sql(
INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER
  (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)
VALUES
  (:TITULO, :PEDIDO, :NOTA)
)sql";

// The approved orders with something to invoice, of the romaneio alone or,
// with :GRUPO 1, of its group too.
constexpr const char* kSqlPedidosAFaturar = R"sql(
SELECT P.SEQUENCIAL_PEDIDO, P.CODIGO_EMPRESA, P.CODIGO_CLIENTE, P.SEQUENCIAL_CATEGORIA_PEDIDO,
       P.SEQUENCIAL_CONDICAO_PAGAMENTO, P.ID_ESPECIE_COBRANCA, P.OBSERVACAO_NOTA,
       NVL(P.DESPESA_ADICIONAL, 0) DESPESA_ADICIONAL
  FROM VORTA_VEN.PEDIDO P
 WHERE P.SITUACAO = 'A'
   AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO I
                WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                  AND I.QUANTIDADE_FATURAR > 0)
   AND P.SEQUENCIAL_ROMANEIO IN (SELECT R.SEQUENCIAL_ROMANEIO FROM VORTA_VEN.ROMANEIO R
                                  WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO
                                     OR (:GRUPO = 1 AND R.SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO))
 ORDER BY P.SEQUENCIAL_ROMANEIO, NVL(P.ORDEM_CARREGAMENTO, 0), P.SEQUENCIAL_PEDIDO
)sql";

constexpr const char* kSqlPedido = R"sql(
SELECT P.SEQUENCIAL_PEDIDO, P.CODIGO_EMPRESA, P.CODIGO_CLIENTE, P.SEQUENCIAL_CATEGORIA_PEDIDO,
       P.SEQUENCIAL_CONDICAO_PAGAMENTO, P.ID_ESPECIE_COBRANCA, P.OBSERVACAO_NOTA,
       NVL(P.DESPESA_ADICIONAL, 0) DESPESA_ADICIONAL
  FROM VORTA_VEN.PEDIDO P
 WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO
)sql";

// QUANTIDADE_FATURAR is the units (boxes) to invoice. An item is valued by
// its kilograms unless it was sold by the unit of a product not weighed in
// KG: the kilograms shipped, or when none were, the ordered kilos (units
// times the product's net weight for an item sold by the unit).
constexpr const char* kSqlItensAFaturar = R"sql(
SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.QUANTIDADE_FATURAR QUANTIDADE,
       NVL(I.QUANTIDADE_PESO, 0) PESO,
       NVL(I.QUANTIDADE_PESO_BRUTO, I.QUANTIDADE_PESO) PESO_BRUTO,
       NVL(I.VALOR_UNITARIO, 0) VALOR_UNITARIO,
       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                 AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) <> 'KG'
            THEN 'U' ELSE 'P' END TIPO_UNIDADE_MEDIDA,
       CASE WHEN NVL(I.QUANTIDADE_PESO, 0) > 0 THEN I.QUANTIDADE_PESO
            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(I.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0)
            ELSE NVL(I.QUANTIDADE, 0) END PESO_VALOR
  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
 WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO
   AND I.QUANTIDADE_FATURAR > 0
   AND PR.SEQUENCIAL_PRODUTO (+) = I.SEQUENCIAL_PRODUTO
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO
)sql";

constexpr const char* kSqlPedidoFaturado = R"sql(
UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = :PEDIDO
)sql";

constexpr const char* kSqlDistribuicoes = R"sql(
SELECT D.ID_DISTRIBUICAO_VAZODAZO, D.CODIGO_CLIENTE, D.SEQUENCIAL_PEDIDO
  FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D
 WHERE D.SEQUENCIAL_ROMANEIO = :ROMANEIO
    OR D.SEQUENCIAL_PEDIDO IN (SELECT P.SEQUENCIAL_PEDIDO FROM VORTA_VEN.PEDIDO P
                                WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO)
 ORDER BY D.ID_DISTRIBUICAO_VAZODAZO
)sql";

// A distribution row without an order item stands for the order's first
// item of its product.
constexpr const char* kSqlItensDistribuidos = R"sql(
SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO,
       NVL(DI.QUANTIDADE, 0) QUANTIDADE,
       NVL(DI.PESO, NVL(DI.PESO_VAZODAZO, 0)) PESO,
       NVL(DI.PESO, NVL(DI.PESO_VAZODAZO, 0)) PESO_BRUTO,
       NVL(DI.VALOR_UNITARIO, NVL(I.VALOR_UNITARIO, 0)) VALOR_UNITARIO,
       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                 AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) <> 'KG'
            THEN 'U' ELSE 'P' END TIPO_UNIDADE_MEDIDA,
       NVL(DI.PESO, NVL(DI.PESO_VAZODAZO, 0)) PESO_VALOR
  FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM DI, VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
 WHERE (I.SEQUENCIAL_ITEM_PEDIDO = DI.SEQUENCIAL_ITEM_PEDIDO
        OR (DI.SEQUENCIAL_ITEM_PEDIDO IS NULL
            AND I.SEQUENCIAL_ITEM_PEDIDO = (SELECT MIN(I2.SEQUENCIAL_ITEM_PEDIDO)
                                              FROM VORTA_VEN.ITEM_PEDIDO I2
                                             WHERE I2.SEQUENCIAL_PEDIDO = :PEDIDO
                                               AND I2.SEQUENCIAL_PRODUTO = DI.SEQUENCIAL_PRODUTO)))
   AND DI.ID_DISTRIBUICAO_VAZODAZO = :DISTRIBUICAO
   AND PR.SEQUENCIAL_PRODUTO (+) = I.SEQUENCIAL_PRODUTO
 ORDER BY DI.ID_DISTRIBUICAO_VAZODAZO_ITEM
)sql";

constexpr const char* kSqlVinculaNotaAntecipada = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA
   SET SEQUENCIAL_PEDIDO_FATURADO = :PEDIDO
 WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA
   AND SEQUENCIAL_PEDIDO_FATURADO IS NULL
)sql";

constexpr const char* kSqlPedidosFaturados = R"sql(
SELECT SEQUENCIAL_PEDIDO
  FROM VORTA_VEN.PEDIDO
 WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND SITUACAO = 'F'
)sql";

constexpr const char* kSqlPedidoFaturadoNoRomaneio = R"sql(
SELECT 1
  FROM VORTA_VEN.PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :PEDIDO
   AND SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND SITUACAO = 'F'
)sql";

constexpr const char* kSqlNotaNaoGerada = R"sql(
SELECT 1
  FROM VORTA_MAT.NOTA_SAIDA
 WHERE SEQUENCIAL_PEDIDO = :PEDIDO
   AND SITUACAO <> 'G'
)sql";

constexpr const char* kSqlExcluiTitulosDoPedido = R"sql(
DELETE FROM VORTA_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER IN
       (SELECT SEQUENCIAL_TITULO_RECEBER FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER
         WHERE SEQUENCIAL_NOTA_SAIDA IN
               (SELECT SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA
                 WHERE SEQUENCIAL_PEDIDO = :PEDIDO))
)sql";

constexpr const char* kSqlExcluiRelacionamentosDoPedido = R"sql(
DELETE FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER
 WHERE SEQUENCIAL_NOTA_SAIDA IN
       (SELECT SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :PEDIDO)
)sql";

constexpr const char* kSqlExcluiItensDoPedido = R"sql(
DELETE FROM VORTA_VEN.ITEM_SAIDA_PRODUTO
 WHERE SEQUENCIAL_NOTA_SAIDA IN
       (SELECT SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :PEDIDO)
)sql";

constexpr const char* kSqlExcluiNfesDoPedido = R"sql(
DELETE FROM VORTA_NFE.NOTA_FISCAL
 WHERE ID_NOTA_FISCAL IN
       (SELECT ID_NOTA_FISCAL FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :PEDIDO)
)sql";

constexpr const char* kSqlExcluiNotasDoPedido = R"sql(
DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :PEDIDO
)sql";

constexpr const char* kSqlPedidoAprovado = R"sql(
UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = :PEDIDO
)sql";

constexpr const char* kSqlSituacaoNota = R"sql(
SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

constexpr const char* kSqlCancelaNota = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

constexpr const char* kSqlReimprimirNota = R"sql(
UPDATE VORTA_VEN.PEDIDO SET REIMPRIMIR_NOTA = 1 WHERE SEQUENCIAL_PEDIDO = :PEDIDO
)sql";

constexpr const char* kSqlControlaDataFaturamento = R"sql(
SELECT ATIVAR_CONTROLE_DT_FATURAMENTO
  FROM VORTA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :EMPRESA
)sql";

constexpr const char* kSqlDataFaturamentoAberta = R"sql(
SELECT MAX(DATA_FATURAMENTO)
  FROM VORTA_FIS.CONTROLE_DATA_FATURAMENTO
 WHERE CODIGO_EMPRESA = :EMPRESA
   AND SITUACAO = 'A'
)sql";

constexpr const char* kSqlHoje = R"sql(
SELECT TRUNC(SYSDATE) FROM DUAL
)sql";

constexpr const char* kSqlReabreDataFaturamento = R"sql(
UPDATE VORTA_FIS.CONTROLE_DATA_FATURAMENTO
   SET SITUACAO = 'A', USUARIO_ABERTURA = :USUARIO, DATA_ABERTURA = SYSDATE,
       USUARIO_FECHAMENTO = NULL, DATA_FECHAMENTO = NULL
 WHERE CODIGO_EMPRESA = :EMPRESA
   AND DATA_FATURAMENTO = :DATA
)sql";

constexpr const char* kSqlAbreDataFaturamento = R"sql(
INSERT INTO VORTA_FIS.CONTROLE_DATA_FATURAMENTO
  (ID_CONTROLE_DATA_FATURAMENTO, CODIGO_EMPRESA, DATA_FATURAMENTO, USUARIO_ABERTURA,
   DATA_ABERTURA, SITUACAO)
VALUES
  (VORTA_FIS.SQ_CONTROLE_DATA_FATURAMENTO.NEXTVAL, :EMPRESA, :DATA, :USUARIO,
   SYSDATE, 'A')
)sql";

constexpr const char* kSqlFechaDataFaturamento = R"sql(
UPDATE VORTA_FIS.CONTROLE_DATA_FATURAMENTO
   SET SITUACAO = 'F', USUARIO_FECHAMENTO = :USUARIO, DATA_FECHAMENTO = SYSDATE
 WHERE CODIGO_EMPRESA = :EMPRESA
   AND DATA_FATURAMENTO = :DATA
   AND SITUACAO = 'A'
)sql";

// ---- invoicing --------------------------------------------------------------------

struct Romaneio {
  double Numero = 0;
  Variant Empresa;
  Variant Transportadora;
};

// A romaneio may be invoiced when it is not cancelled and its vehicle and
// seal are given (or the freight closing released it) - read from its master
// when it is a child of a group - which is what the list calls "A".
Romaneio ReadyRomaneio(Connection& c, const Variant& numero) {
  Records rows = Rows(c, kSqlRomaneioApto, {{"ROMANEIO", numero}});
  const std::string texto = NumberText(numero.AsFloat());
  if (rows.empty()) AppError("Romaneio " + texto + " não encontrado!");
  const Record r = rows.front();
  if (r["SITUACAO"].AsString() == "C") AppError("O Romaneio " + texto + " está cancelado!");
  const bool lacre = !r["NUMERO_LACRE"].AsString().empty();
  const bool veiculo =
      !r["PLACA_VEICULO"].AsString().empty() && !r["UF_PLACA"].AsString().empty() && lacre;
  const bool liberado = !r["USUARIO_LIBERACAO_FATURAMENTO"].AsString().empty();
  const Variant& modalidade = r["CODIGO_MODALIDADE_FRETE"];
  const bool semVeiculo = !modalidade.IsNull() && modalidade.AsFloat() == 9 && lacre;
  if (!veiculo && !liberado && !semVeiculo)
    AppError("O Romaneio " + texto + " não está apto a faturar (placa, UF da placa e lacre).");
  return {r["SEQUENCIAL_ROMANEIO"].AsFloat(), r["CODIGO_EMPRESA"], r["SEQUENCIAL_TRANSPORTADORA"]};
}

struct NotaItem {
  Variant ItemPedido, Produto;
  double Quantidade = 0, Peso = 0, PesoBruto = 0, Unitario = 0;
  std::string Tipo;  // "U" valued by the units, "P" by the kilograms
  double PesoValor = 0;

  double Total() const { return Cents((Tipo == "U" ? Quantidade : PesoValor) * Unitario); }
};

NotaItem ReadItem(const Record& r) {
  return {r["SEQUENCIAL_ITEM_PEDIDO"],         r["SEQUENCIAL_PRODUTO"],
          r["QUANTIDADE"].AsFloat(),           r["PESO"].AsFloat(),
          r["PESO_BRUTO"].AsFloat(),           r["VALOR_UNITARIO"].AsFloat(),
          r["TIPO_UNIDADE_MEDIDA"].AsString(), r["PESO_VALOR"].AsFloat()};
}

struct Pedido {
  double Sequencial = 0;
  Variant Empresa, Cliente, Categoria, Condicao, Especie, Observacao;
  double Despesa = 0;
};

Pedido ReadPedido(const Record& r) {
  return {r["SEQUENCIAL_PEDIDO"].AsFloat(),
          r["CODIGO_EMPRESA"],
          r["CODIGO_CLIENTE"],
          r["SEQUENCIAL_CATEGORIA_PEDIDO"],
          r["SEQUENCIAL_CONDICAO_PAGAMENTO"],
          r["ID_ESPECIE_COBRANCA"],
          r["OBSERVACAO_NOTA"],
          r["DESPESA_ADICIONAL"].AsFloat()};
}

}  // namespace

double NewNfe(Connection& c, const Variant& empresa, const Variant& serie, const Variant& numero,
              const Variant& data, const Variant& nota) {
  const double nfe = Sequence(c, "VORTA_NFE.SQ_NOTA_FISCAL");
  Exec(c, kSqlInsereNfe,
       {{"NFE", Variant(nfe)},
        {"EMPRESA", empresa},
        {"SERIE", serie},
        {"NUMERO", numero},
        {"DATA", data},
        {"NOTA", nota},
        {"TIPO", nota.IsNull() ? Variant() : Variant(1.0)}});
  return nfe;
}

namespace {

// Writes one outgoing note of `pedido` for `cliente` with its items, NF-e,
// receivable title and totals; returns the note's key.
double WriteNote(Connection& c, const Romaneio& romaneio, const Pedido& pedido,
                 const Variant& cliente, const std::vector<NotaItem>& itens, const Variant& data) {
  const double nota = Sequence(c, "VORTA_MAT.SQ_NOTA_SAIDA");
  Records categoria = Rows(c, kSqlCategoriaPedido, {{"CATEGORIA", pedido.Categoria}});
  std::string serie = categoria.empty() ? "" : categoria.front()["SERIE"].AsString();
  std::string especie = categoria.empty() ? "" : categoria.front()["ESPECIE"].AsString();
  if (serie.empty()) serie = One(c, kSqlSerieEmpresa, {{"EMPRESA", pedido.Empresa}}).AsString();
  if (serie.empty()) serie = "1";
  if (especie.empty()) especie = "NF";

  // Electronic notes are numbered when they are issued.
  BindValues chave{{"EMPRESA", pedido.Empresa}, {"SERIE", Variant(serie)}};
  Records ultimo = Rows(c, kSqlUltimaNota, chave);
  const double numero = (ultimo.empty() ? 0 : ultimo.front()["SEQUENCIA_NOTA"].AsFloat()) + 1;
  BindValues numeracao{chave};
  numeracao["NUMERO"] = Variant(numero);
  Exec(c, ultimo.empty() ? kSqlInsereNumeracao : kSqlAtualizaNumeracao, numeracao);

  double produtos = 0, peso = 0, pesoBruto = 0;
  for (const NotaItem& item : itens) {
    const double total = item.Total();
    produtos += total;
    peso += item.Peso;
    pesoBruto += item.PesoBruto;
    Exec(c, kSqlInsereItemNota,
         {{"NOTA", Variant(nota)},
          {"ITEM", item.ItemPedido},
          {"PRODUTO", item.Produto},
          {"QUANTIDADE", Variant(item.Quantidade)},
          {"PESO", Variant(item.Peso)},
          {"UNITARIO", Variant(item.Unitario)},
          {"TIPO", Variant(item.Tipo)},
          {"TOTAL", Variant(total)}});
  }
  produtos = Cents(produtos);
  const double total = Cents(produtos + pedido.Despesa);

  const double nfe = NewNfe(c, pedido.Empresa, Variant(serie), Variant(numero), data);
  Exec(c, kSqlInsereNota,
       {{"NOTA", Variant(nota)},
        {"NUMERO", Variant(numero)},
        {"PEDIDO", Variant(pedido.Sequencial)},
        {"EMPRESA", pedido.Empresa},
        {"ESPECIE", Variant(especie)},
        {"SERIE", Variant(serie)},
        {"DATA", data},
        {"PRODUTOS", Variant(produtos)},
        {"TOTAL", Variant(total)},
        {"ROMANEIO", Variant(romaneio.Numero)},
        {"PESO", Variant(peso)},
        {"PESO_BRUTO", Variant(pesoBruto)},
        {"CLIENTE", cliente},
        {"TRANSPORTADORA", romaneio.Transportadora},
        {"OBSERVACOES", pedido.Observacao},
        {"CATEGORIA", pedido.Categoria},
        {"CONDICAO", pedido.Condicao},
        {"NFE", Variant(nfe)}});

  // One title for the note, due after the payment condition's days, on the
  // collection account of the order's charge kind when the company has one.
  const double titulo = Sequence(c, "VORTA_FIN.SQ_TITULO_RECEBER");
  Records conta =
      Rows(c, kSqlContaCobranca, {{"ESPECIE", pedido.Especie}, {"EMPRESA", pedido.Empresa}});
  const double dias = ConditionDays(c, pedido.Condicao);
  Exec(c, kSqlInsereTitulo,
       {{"TITULO", Variant(titulo)},
        {"EMPRESA", pedido.Empresa},
        {"CLIENTE", cliente},
        {"NUMERO", Variant(NumberText(numero) + "-1")},
        {"DATA", data},
        {"DIAS", Variant(dias)},
        {"VALOR", Variant(total)},
        {"ESPECIE", pedido.Especie},
        {"BANCO", conta.empty() ? Variant() : conta.front()["CODIGO_BANCO"]},
        {"CONTA", conta.empty() ? Variant() : conta.front()["SEQUENCIAL_CONTA_CORRENTE"]}});
  RelateTitle(c, Variant(titulo), Variant(pedido.Sequencial), Variant(nota));
  return nota;
}

// The approved orders with something to invoice, of the romaneio alone or of
// its group.
std::vector<Pedido> OrdersToInvoice(Connection& c, double romaneio, bool grupo) {
  std::vector<Pedido> pedidos;
  for (const Record r : Rows(c, kSqlPedidosAFaturar,
                             {{"ROMANEIO", Variant(romaneio)}, {"GRUPO", Variant(grupo ? 1 : 0)}}))
    pedidos.push_back(ReadPedido(r));
  return pedidos;
}

std::vector<NotaItem> OrderItems(Connection& c, double pedido) {
  std::vector<NotaItem> itens;
  for (const Record r : Rows(c, kSqlItensAFaturar, {{"PEDIDO", Variant(pedido)}}))
    itens.push_back(ReadItem(r));
  return itens;
}

}  // namespace

double Cents(double value) { return std::round(value * 100) / 100; }

void RelateTitle(Connection& c, const Variant& titulo, const Variant& pedido, const Variant& nota) {
  Exec(c, kSqlRelacionaTitulo, {{"TITULO", titulo}, {"PEDIDO", pedido}, {"NOTA", nota}});
}

double ConditionDays(Connection& c, const Variant& condicao) {
  return One(c, kSqlDiasCondicao, {{"CONDICAO", condicao}}).AsFloat();
}

void Invoice(Connection& c, Args& args) {
  CheckArity(args, 1, 2, "FATURAMENTO");
  const bool porRomaneio = args.size() == 2;
  Romaneio romaneio = ReadyRomaneio(c, args[0].Value);
  const Variant data = BillingDate(c, porRomaneio ? args[1].Value : Variant(), romaneio.Empresa);
  auto pedidos = OrdersToInvoice(c, romaneio.Numero, !porRomaneio);
  if (pedidos.empty() && (!porRomaneio || OrdersToInvoice(c, romaneio.Numero, true).empty()))
    AppError("O Romaneio " + NumberText(romaneio.Numero) + " não possui pedidos aptos a faturar.");
  for (const Pedido& pedido : pedidos) {
    WriteNote(c, romaneio, pedido, pedido.Cliente, OrderItems(c, pedido.Sequencial), data);
    Exec(c, kSqlPedidoFaturado, {{"PEDIDO", Variant(pedido.Sequencial)}});
  }
}

// The wholesalers' notes: one per distribution row, for the wholesaler,
// with the distributed quantities at the order item's price. A distribution
// made on the screens names the order and the product (the first order item
// of that product stands for it) and carries its own price and weight.
void InvoiceDistribution(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "GERA_NOTA_VAZODAZO");
  Romaneio romaneio{args[0].Value.AsFloat(), {}, {}};
  Records cabecalho = Rows(c, kSqlCabecalhoRomaneio, {{"ROMANEIO", args[0].Value}});
  if (cabecalho.empty()) AppError("Romaneio " + NumberText(romaneio.Numero) + " não encontrado!");
  romaneio.Empresa = cabecalho.front()["CODIGO_EMPRESA"];
  romaneio.Transportadora = cabecalho.front()["SEQUENCIAL_TRANSPORTADORA"];
  const Variant data = BillingDate(c, args[1].Value, romaneio.Empresa);
  Records distribuicoes = Rows(c, kSqlDistribuicoes, {{"ROMANEIO", args[0].Value}});
  if (distribuicoes.empty())
    AppError("O Romaneio " + NumberText(romaneio.Numero) + " não possui distribuição!");
  for (const Record d : distribuicoes) {
    Records pedido = Rows(c, kSqlPedido, {{"PEDIDO", d["SEQUENCIAL_PEDIDO"]}});
    if (pedido.empty()) AppError("Pedido da distribuição não encontrado!");
    std::vector<NotaItem> itens;
    for (const Record r : Rows(
             c, kSqlItensDistribuidos,
             {{"DISTRIBUICAO", d["ID_DISTRIBUICAO_VAZODAZO"]}, {"PEDIDO", d["SEQUENCIAL_PEDIDO"]}}))
      itens.push_back(ReadItem(r));
    WriteNote(c, romaneio, ReadPedido(pedido.front()), d["CODIGO_CLIENTE"], itens, data);
  }
}

// Invoicing against a note issued in advance: the note is tied to the
// romaneio's first approved order and the approved orders become invoiced.
void InvoiceInAdvance(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "FATURAMENTO_ANTECIPADO");
  auto pedidos = OrdersToInvoice(c, args[0].Value.AsFloat(), true);
  if (pedidos.empty())
    AppError("O Romaneio " + NumberText(args[0].Value.AsFloat()) +
             " não possui pedidos aptos a faturar.");
  if (Exec(c, kSqlVinculaNotaAntecipada,
           {{"PEDIDO", Variant(pedidos[0].Sequencial)}, {"NOTA", args[1].Value}}) == 0)
    AppError("Nota Fiscal antecipada não encontrada ou já faturada!");
  for (const Pedido& pedido : pedidos)
    Exec(c, kSqlPedidoFaturado, {{"PEDIDO", Variant(pedido.Sequencial)}});
}

// Removes the order's generated notes with their items, NF-e and titles and
// returns the order to approved; printed or cancelled notes stop it.
void UndoInvoice(Connection& c, Args& args) {
  CheckArity(args, 1, 2, "DESFAZER_FATURAMENTO");
  // With the romaneio alone, every invoiced order of it goes back.
  if (args.size() == 1) {
    for (const Record r : Rows(c, kSqlPedidosFaturados, {{"ROMANEIO", args[0].Value}})) {
      Args pedido{args[0], PackageArg{"", r["SEQUENCIAL_PEDIDO"]}};
      UndoInvoice(c, pedido);
    }
    return;
  }
  BindValues pedido{{"PEDIDO", args[1].Value}, {"ROMANEIO", args[0].Value}};
  if (Rows(c, kSqlPedidoFaturadoNoRomaneio, pedido).empty())
    AppError("O pedido não está faturado neste romaneio!");
  if (!Rows(c, kSqlNotaNaoGerada, pedido).empty())
    AppError("O pedido possui nota fiscal impressa ou cancelada!");
  for (const char* exclusao :
       {kSqlExcluiTitulosDoPedido, kSqlExcluiRelacionamentosDoPedido, kSqlExcluiItensDoPedido,
        kSqlExcluiNfesDoPedido, kSqlExcluiNotasDoPedido, kSqlPedidoAprovado})
    Exec(c, exclusao, pedido);
}

// The next number of the company's electronic series (the sales parameters'
// SERIE, "1" when blank), recorded as used.
// (company, kind[, series, species]): a category with a series of its own
// numbers in that series; the species names the document, not the count.
Variant NextNfeNumber(Connection& c, Args& args) {
  CheckArity(args, 2, 4, "GERAR_NUMERO_NFE");
  std::string serie = args.size() > 2 ? args[2].Value.AsString() : std::string();
  if (serie.empty()) serie = One(c, kSqlSerieEmpresa, {{"EMPRESA", args[0].Value}}).AsString();
  if (serie.empty()) serie = "1";
  BindValues chave{{"EMPRESA", args[0].Value}, {"SERIE", Variant(serie)}};
  Records ultimo = Rows(c, kSqlUltimaNota, chave);
  const double numero = (ultimo.empty() ? 0 : ultimo.front()["SEQUENCIA_NOTA"].AsFloat()) + 1;
  chave["NUMERO"] = Variant(numero);
  Exec(c, ultimo.empty() ? kSqlInsereNumeracao : kSqlAtualizaNumeracao, chave);
  return Variant(numero);
}

// What the invoiced-notes screen relies on when it cancels a note of a meat,
// soap or agribusiness company: the note is cancelled and, when a new note is
// asked for, the order is marked to wait for it. The screen frees the lots
// itself; titles, stock and the NF-e are not modelled.
void CancelNote(Connection& c, Args& args) {
  CheckArity(args, 3, 3, "CANCELAR_NOTA_SAIDA");
  BindValues nota{{"NOTA", args[1].Value}};
  Records rows = Rows(c, kSqlSituacaoNota, nota);
  if (rows.empty()) AppError("Nota fiscal de saída não encontrada!");
  if (rows.front()["SITUACAO"].AsString() == "C")
    AppError("A nota fiscal de saída já está cancelada!");
  Exec(c, kSqlCancelaNota, nota);
  if (args[2].Value.AsFloat() == 1) Exec(c, kSqlReimprimirNota, {{"PEDIDO", args[0].Value}});
}

// ---- billing dates ----------------------------------------------------------------

namespace {

bool ControlsBillingDate(Connection& c, const Variant& empresa) {
  return One(c, kSqlControlaDataFaturamento, {{"EMPRESA", empresa}}).AsFloat() == 1;
}

std::string DateText(double day) { return FormatDateTime("dd/mm/yyyy", day); }

}  // namespace

// With the control on, the company's open billing date (the latest, should
// there be more); otherwise, or with none open, the server's date.
Variant CurrentBillingDate(Connection& c, const Variant& empresa) {
  if (ControlsBillingDate(c, empresa)) {
    Variant aberta = One(c, kSqlDataFaturamentoAberta, {{"EMPRESA", empresa}});
    if (!aberta.IsNull()) return Variant(TDateTime(aberta.AsFloat()));
  }
  return Variant(TDateTime(One(c, kSqlHoje).AsFloat()));
}

Variant BillingDate(Connection& c, const Variant& given, const Variant& empresa) {
  if (!given.IsNull()) return Variant(TDateTime(std::floor(given.AsFloat())));
  return CurrentBillingDate(c, empresa);
}

Variant BillingDateOf(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DATA_FATURAMENTO");
  return CurrentBillingDate(c, args[0].Value);
}

void OpenBillingDate(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "ABRIR_DATA_FATURAMENTO");
  if (args[1].Value.IsNull()) AppError("Data de Faturamento não informada!");
  const double dia = std::floor(args[1].Value.AsFloat());
  BindValues chave{{"EMPRESA", args[0].Value}, {"DATA", Variant(TDateTime(dia))}};
  const Variant aberta = One(c, kSqlDataFaturamentoAberta, chave);
  if (!aberta.IsNull()) {
    if (aberta.AsFloat() == dia)
      AppError("A Data de Faturamento " + DateText(dia) + " já está aberta!");
    AppError("A Data de Faturamento " + DateText(aberta.AsFloat()) +
             " está aberta. Feche-a antes de abrir outra data!");
  }
  BindValues valores{chave};
  valores["USUARIO"] = Variant(c.UserName());
  if (Exec(c, kSqlReabreDataFaturamento, valores) == 0) Exec(c, kSqlAbreDataFaturamento, valores);
}

void CloseBillingDate(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "FECHAR_DATA_FATURAMENTO");
  if (args[1].Value.IsNull()) AppError("Data de Faturamento não informada!");
  const double dia = std::floor(args[1].Value.AsFloat());
  BindValues valores{{"EMPRESA", args[0].Value},
                     {"DATA", Variant(TDateTime(dia))},
                     {"USUARIO", Variant(c.UserName())}};
  if (Exec(c, kSqlFechaDataFaturamento, valores) == 0)
    AppError("A Data de Faturamento " + DateText(dia) + " não está aberta!");
}

}  // namespace vorta::invoicing
