#include "database/packages/StandalonePackages.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "database/packages/PackageHelpers.h"
#include "database/packages/invoicing/StandIns.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"

namespace vorta {

namespace {

// ---- the note's checks --------------------------------------------------------------

constexpr const char* kSqlApagaDivergenciasStandalonePackages = R"sql(
DELETE FROM VORTA_MAT.NOTA_SAIDA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

constexpr const char* kSqlDivergencia = R"sql(
INSERT INTO VORTA_MAT.NOTA_SAIDA_DIVERGENCIA (SEQUENCIAL_NOTA_SAIDA, DESCRICAO)
VALUES (:NOTA, :DESCRICAO)
)sql";

constexpr const char* kSqlNotaStandalonePackages = R"sql(
SELECT N.SITUACAO, N.TOTAL_PRODUTOS, N.VALOR_TOTAL, N.FRETE, N.DESCONTO_VALOR,
       N.CODIGO_EMPRESA, N.CODIGO_CLIENTE, N.DATA_EMISSAO, N.NOTA_SAIDA, N.SERIE,
       N.SEQUENCIAL_CATEGORIA_PEDIDO, N.ID_NOTA_FISCAL, N.DATA_SAIDA,
       NVL(P.UTILIZA_NFE, 0) UTILIZA_NFE, NVL(N.ID_CUPOM, 0) NOTA_PDV,
       NVL(C.LANCAR_ITEM_VALOR_TOTAL, 0) * NVL(C.NOTA_COMPLEMENTO, 0) POR_VALOR_TOTAL
  FROM VORTA_MAT.NOTA_SAIDA N, VORTA_VEN.PARAMETROS P, VORTA_VEN.CATEGORIA_PEDIDO C
 WHERE P.CODIGO_EMPRESA (+) = N.CODIGO_EMPRESA
   AND C.SEQUENCIAL_CATEGORIA_PEDIDO (+) = N.SEQUENCIAL_CATEGORIA_PEDIDO
   AND N.SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

constexpr const char* kSqlLigaNfe = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = :NFE WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

constexpr const char* kSqlItensStandalonePackages = R"sql(
SELECT I.SEQUENCIAL_ITEM_NOTA_SERVICO, NVL(I.QUANTIDADE, 0) QUANTIDADE, NVL(I.PESO, 0) PESO,
       NVL(I.VALOR_UNITARIO, 0) VALOR_UNITARIO, NVL(I.VALOR_TOTAL, 0) VALOR_TOTAL,
       NVL(I.DESCONTO_VALOR, 0) DESCONTO_VALOR, I.CODIGO_UNIDADE_MEDIDA
  FROM VORTA_MAT.ITEM_NOTA_SERVICO I
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA
 ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

// A weighed item's value in cents as the item form keeps it: the third
// decimal digit 5 or more carries a cent up, with a ten-thousandth of
// tolerance for the float the product lands on.
int64_t CentavosDoPeso(double Valor) {
  return static_cast<int64_t>(std::floor(Valor * 100 + 0.5 + 1.0 / 10000));
}

Records Nota(Connection& c, const Variant& nota) {
  Records n = Rows(c, kSqlNotaStandalonePackages, {{"NOTA", nota}});
  if (n.empty()) AppError("Nota fiscal de saída não encontrada!");
  return n;
}

void ValidarNotaAvulsa(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "VALIDAR_NOTA_AVULSA");
  const Variant nota = args[0].Value;
  Records n = Nota(c, nota);
  Exec(c, kSqlApagaDivergenciasStandalonePackages, {{"NOTA", nota}});
  auto divergencia = [&](const std::string& texto) {
    Exec(c, kSqlDivergencia, {{"NOTA", nota}, {"DESCRICAO", Variant(texto)}});
  };
  Records itens = Rows(c, kSqlItensStandalonePackages, {{"NOTA", nota}});
  if (itens.empty()) divergencia("Nota sem itens.");
  // The products total is the sum of the items' gross values, each in cents
  // as the header adds it up: a weighed item's weight times price with its
  // third decimal carried up, any other quantity times price rounded, and an
  // item entered by its total on a complementary note as typed. Its net
  // total plus its discount would not do: the discount is kept in cents, the
  // net total is not, and a half cent between them would never close.
  const bool porValorTotal = n.front()["POR_VALOR_TOTAL"].AsFloat() == 1;
  int64_t soma = 0;
  // Typed totals are added as the header adds them, and the sum taken to
  // cents once: two totals of 10,005 make 20,01, not twice 10,00.
  double digitados = 0;
  for (Record i : itens) {
    if (i["QUANTIDADE"].AsFloat() <= 0 && i["PESO"].AsFloat() <= 0)
      divergencia("Item sem quantidade.");
    if (i["VALOR_TOTAL"].AsFloat() <= 0) divergencia("Item sem valor.");
    const double preco = i["VALOR_UNITARIO"].AsFloat();
    if (porValorTotal)
      digitados += i["VALOR_TOTAL"].AsFloat();
    else if (i["CODIGO_UNIDADE_MEDIDA"].AsString() == "KG")
      soma += CentavosDoPeso(i["PESO"].AsFloat() * preco);
    else
      soma += std::llround(RoundHalfEven(i["QUANTIDADE"].AsFloat() * preco, 2) * 100);
  }
  soma += std::llround(digitados * 100);
  bool diverge = itens.empty();
  if (!itens.empty() && soma != std::llround(n.front()["TOTAL_PRODUTOS"].AsFloat() * 100)) {
    divergencia("A soma dos itens difere do total dos produtos da nota.");
    diverge = true;
  }
  for (Record i : itens)
    if ((i["QUANTIDADE"].AsFloat() <= 0 && i["PESO"].AsFloat() <= 0) ||
        i["VALOR_TOTAL"].AsFloat() <= 0)
      diverge = true;
  // A sound note of a company that emits NF-e has its electronic document
  // prepared, in typing, for the console to send.
  Record nf = n.front();
  if (diverge || nf["UTILIZA_NFE"].AsFloat() != 1 || !nf["ID_NOTA_FISCAL"].IsNull()) return;
  const Variant nfe(invoicing::NewNfe(c, nf["CODIGO_EMPRESA"], nf["SERIE"], nf["NOTA_SAIDA"],
                                      Variant(nf["DATA_EMISSAO"].AsDateTime()), nota));
  Exec(c, kSqlLigaNfe, {{"NFE", nfe}, {"NOTA", nota}});
}

constexpr const char* kSqlCancelaStandalonePackages = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA
   SET DATA_CANCELAMENTO = SYSDATE, USUARIO_CANCELAMENTO = USER
 WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

void CancelaNotaSaidaAvulsa(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "CANCELA_NOTA_SAIDA_AVULSA");
  if (Nota(c, args[0].Value).front()["SITUACAO"].AsString() == "C")
    AppError("A nota fiscal de saída já está cancelada!");
  Exec(c, kSqlCancelaStandalonePackages, {{"NOTA", args[0].Value}});
}

// ---- titles ---------------------------------------------------------------------------

constexpr const char* kSqlInsereTituloStandalonePackages = R"sql(
INSERT INTO VORTA_FIN.TITULO_RECEBER
  (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_CLIENTE,
   NUMERO_TITULO, PARCELA, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR,
   SITUACAO, CODIGO_EMPRESA_LOCAL)
VALUES
  (:TITULO, :NOTA, :EMPRESA, :CLIENTE, :NUMERO, 1, :EMISSAO, :EMISSAO, :EMISSAO, :VALOR, 'A',
   :EMPRESA)
)sql";

constexpr const char* kSqlRelacionaTitulo = R"sql(
INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)
VALUES (:TITULO, :NOTA)
)sql";

void GerarTituloNotaSaidaAvulsa(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "GERAR_TITULO_NOTA_SAIDA_AVULSA");
  Record n = Nota(c, args[0].Value).front();
  const Variant titulo(Sequence(c, "VORTA_FIN.SQ_TITULO_RECEBER"));
  Exec(c, kSqlInsereTituloStandalonePackages,
       {{"TITULO", titulo},
        {"NOTA", args[0].Value},
        {"EMPRESA", n["CODIGO_EMPRESA"]},
        {"CLIENTE", n["CODIGO_CLIENTE"]},
        {"NUMERO", Variant(n["NOTA_SAIDA"].AsString() + "/1")},
        {"EMISSAO", n["DATA_EMISSAO"]},
        {"VALOR", n["VALOR_TOTAL"]}});
  Exec(c, kSqlRelacionaTitulo, {{"TITULO", titulo}, {"NOTA", args[0].Value}});
}

constexpr const char* kSqlBaixaTitulo = R"sql(
UPDATE VORTA_FIN.TITULO_RECEBER
   SET DATA_BAIXA = SYSDATE, SITUACAO = 'C',
       OBSERVACAO = 'Cancelamento da nota: ' || TO_CHAR(:VALOR)
 WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO
)sql";

constexpr const char* kSqlTituloBaixado = R"sql(
SELECT COUNT(1) QTDE FROM VORTA_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO AND DATA_BAIXA IS NOT NULL
)sql";

void GeraCancelamentoTitulo(Connection& c, Args& args) {
  CheckArity(args, 4, 4, "GERA_CANCELAMENTO_TITULO");
  if (One(c, kSqlTituloBaixado, {{"TITULO", args[0].Value}}).AsFloat() > 0)
    AppError("O título a receber já está baixado!");
  Exec(c, kSqlBaixaTitulo, {{"TITULO", args[0].Value}, {"VALOR", args[3].Value}});
}

constexpr const char* kSqlDescricaoTitulo = R"sql(
SELECT NUMERO_TITULO || '-' || TO_CHAR(PARCELA) DESCRICAO FROM VORTA_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO
)sql";

Variant DescricaoTituloReceber(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESCRICAO_TITULO_RECEBER");
  return One(c, kSqlDescricaoTitulo, {{"TITULO", args[0].Value}});
}

constexpr const char* kSqlDataLiquidacao = R"sql(
SELECT NVL(DATA_LIQUIDACAO, DATA_BAIXA) DATA FROM VORTA_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO
)sql";

Variant DataLiquidacao(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DATA_LIQUIDACAO");
  return One(c, kSqlDataLiquidacao, {{"TITULO", args[0].Value}});
}

constexpr const char* kSqlRepresentante = R"sql(
SELECT RAZAO_SOCIAL FROM VORTA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :CODIGO
)sql";

Variant DescricaoRepresentante(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESCRICAO_REPRESENTANTE");
  return One(c, kSqlRepresentante, {{"CODIGO", args[0].Value}});
}

// Post-dated cheques are not modelled: none is open.
Variant ValorAbertoCheque(Connection&, Args& args) {
  CheckArity(args, 1, 2, "VALOR_ABERTO");
  return Variant(0);
}

// ---- taxes and apportionments -----------------------------------------------------------

constexpr const char* kSqlApagaIcms = R"sql(
DELETE FROM VORTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA AND CODIGO_TIPO_IMPOSTO = 1
)sql";

// Where the note goes: its own state, else its supplier's or client's, as
// the note list reads it.
constexpr const char* kSqlDestinoNota = R"sql(
SELECT N.SEQUENCIAL_CATEGORIA_PEDIDO CATEGORIA, NVL(N.UF, DECODE(F.CGC, NULL, C.UF, F.UF)) UF
  FROM VORTA_MAT.NOTA_SAIDA N, VORTA_FIN.CLIENTE C, VORTA_MAT.FORNECEDOR F
 WHERE C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE
   AND F.CODIGO_FORNECEDOR (+) = N.CODIGO_FORNECEDOR
   AND N.SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

// A tax row is booked under a nature of operation. An item typed without
// its CFOP is sold under the one the item form would have given it: that of
// its product's ICMS group for the note's category and the region it goes
// to, else the category's own for that region.
constexpr const char* kSqlIcmsItens = R"sql(
SELECT I.CODIGO_NATUREZA_OPERACAO, I.ALIQUOTA, SUM(I.BASE) BASE, SUM(I.IMPOSTO) IMPOSTO
  FROM (SELECT NVL(IT.CODIGO_NATUREZA_OPERACAO,
                   NVL((SELECT MAX(IG.CODIGO_NATUREZA_OPERACAO)
                          FROM VORTA_VEN.ITEM_GRUPO_ICMS IG, VORTA_MAT.ESTADO E, VORTA_VEN.PRODUTO P
                         WHERE E.UF = :UF
                           AND IG.DESTINO = E.CODIGO_REGIAO_UF
                           AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA
                           AND P.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                           AND IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS),
                       (SELECT MAX(IG.CODIGO_NATUREZA_OPERACAO)
                          FROM VORTA_VEN.ITEM_GRUPO_ICMS IG, VORTA_MAT.ESTADO E
                         WHERE E.UF = :UF
                           AND IG.DESTINO = E.CODIGO_REGIAO_UF
                           AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA))) CODIGO_NATUREZA_OPERACAO,
               NVL(IT.ICMS, 0) ALIQUOTA, NVL(IT.BASE_CALCULO_ICMS, 0) BASE,
               NVL(IT.VALOR_ICMS_NFE, 0) IMPOSTO
          FROM VORTA_MAT.ITEM_NOTA_SERVICO IT
         WHERE IT.SEQUENCIAL_NOTA_SAIDA = :NOTA) I
 GROUP BY I.CODIGO_NATUREZA_OPERACAO, I.ALIQUOTA
)sql";

// Marked 'A': the rows the database makes from the items are its own, which
// the clerk does not change or delete on a note sent as NF-e.
constexpr const char* kSqlInsereIcms = R"sql(
INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA
  (SEQUENCIAL_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA, CODIGO_NATUREZA_OPERACAO,
   CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, ORIGEM)
VALUES (:ID, :NOTA, :NATUREZA, 1, :TIPO, :BASE, :ALIQUOTA, :IMPOSTO, 'A')
)sql";

void GeraTributacaoNotaAvulsa(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "GERA_TRIBUTACAO_NOTA_AVULSA");
  const Variant nota = args[0].Value;
  Exec(c, kSqlApagaIcms, {{"NOTA", nota}});
  Records destino = Rows(c, kSqlDestinoNota, {{"NOTA", nota}});
  if (destino.empty()) return;
  Record d = destino.front();
  for (Record r :
       Rows(c, kSqlIcmsItens, {{"NOTA", nota}, {"UF", d["UF"]}, {"CATEGORIA", d["CATEGORIA"]}})) {
    // Items with no nature, and none their category gives, have no row to
    // be booked under: a row without one names nothing the books know.
    if (r["CODIGO_NATUREZA_OPERACAO"].IsNull()) continue;
    Exec(c, kSqlInsereIcms,
         {{"ID", Variant(Sequence(c, "VORTA_FIS.SQ_TRIBUTACAO_SAIDA"))},
          {"NOTA", nota},
          {"NATUREZA", r["CODIGO_NATUREZA_OPERACAO"]},
          {"TIPO", Variant(r["ALIQUOTA"].AsFloat() > 0 ? 1 : 2)},
          {"BASE", r["BASE"]},
          {"ALIQUOTA", r["ALIQUOTA"]},
          {"IMPOSTO", r["IMPOSTO"]}});
  }
}

constexpr const char* kSqlRateioFrete = R"sql(
UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET DESPESAS_ACESSORIAS = :VALOR WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :ITEM
)sql";

// An item's share of the note's own discounts; the discount the clerk typed
// on the item (DESCONTO_VALOR) is the item's and stays as typed.
constexpr const char* kSqlRateioDesconto = R"sql(
UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET DESCONTO = :VALOR WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :ITEM
)sql";

constexpr const char* kSqlDescontosDaNota = R"sql(
SELECT NVL(SUM(D.VALOR), 0) VALOR FROM VORTA_MAT.NOTA_SAIDA_DESCONTO D
 WHERE D.SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

// The value goes to the items by their share of the total, in cents; the
// last item takes what the rounding left.
void Rateia(Connection& c, const Variant& nota, double valor, const char* sql) {
  Records itens = Rows(c, kSqlItensStandalonePackages, {{"NOTA", nota}});
  double total = 0;
  for (Record i : itens) total += i["VALOR_TOTAL"].AsFloat();
  if (itens.empty() || total <= 0) return;
  long long resto = std::llround(valor * 100);
  for (size_t k = 0; k < itens.size(); ++k) {
    const long long parte =
        k + 1 == itens.size()
            ? resto
            : std::llround(valor * 100 * itens[k]["VALOR_TOTAL"].AsFloat() / total);
    resto -= parte;
    Exec(c, sql,
         {{"VALOR", Variant(parte / 100.0)}, {"ITEM", itens[k]["SEQUENCIAL_ITEM_NOTA_SERVICO"]}});
  }
}

void RateioValorFrete(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "RATEIO_VALOR_FRETE");
  Rateia(c, args[0].Value, Nota(c, args[0].Value).front()["FRETE"].AsFloat(), kSqlRateioFrete);
}

// The note's DESCONTO_VALOR is no source: the header's totals write into it
// the items' own discounts as well. The apportionment updates the note's
// items: of a note not stored yet (the header leaves its expenses while the
// note is being typed) there are none, and nothing is updated.
void RateioValorDesconto(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "RATEIO_VALOR_DESCONTO");
  Rateia(c, args[0].Value, One(c, kSqlDescontosDaNota, {{"NOTA", args[0].Value}}).AsFloat(),
         kSqlRateioDesconto);
}

void AtualizaBem(Connection&, Args& args) { CheckArity(args, 11, 11, "ATUALIZA_BEM"); }

// A moved box's reception consistency is the database's own bookkeeping;
// the box transfer relies only on the call going through.
void AtualizaConsistItemRecepcao(Connection&, Args& args) {
  CheckArity(args, 1, 1, "ATUALIZA_CONSIST_ITEM_RECEPCAO");
}

// ---- what the screens read ------------------------------------------------------------

constexpr const char* kSqlPapel = R"sql(
SELECT NVL(P.UTILIZA_NFE, 0) UTILIZA_NFE
  FROM VORTA_MAT.NOTA_SAIDA N, VORTA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = N.CODIGO_EMPRESA
   AND N.SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

Variant ImprimeNotaAvulsaPapel(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "IMPRIME_NOTA_AVULSA_PAPEL");
  return Variant(One(c, kSqlPapel, {{"NOTA", args[0].Value}}).AsFloat() == 1 ? 0 : 1);
}

constexpr const char* kSqlSaldoLote = R"sql(
SELECT NVL(SUM(NVL(I.QUANTIDADE, 0)), 0)
       - NVL((SELECT SUM(NVL(E.QUANTIDADE_EXPORTADA, 0)) FROM VORTA_MAT.ITEM_NOTA_EXPORTACAO E
               WHERE E.SEQUENCIAL_NOTA_SAIDA = :NOTA
                 AND (:ID = 0 OR E.ID_ITEM_NOTA_EXPORTACAO <> :ID)), 0) SALDO
  FROM VORTA_NFE.ITEM_NOTA I, VORTA_MAT.NOTA_SAIDA N
 WHERE I.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
   AND N.SEQUENCIAL_NOTA_SAIDA = :NOTA
   AND I.CODIGO_MATERIAL = :MATERIAL
)sql";

Variant SaldoProdutoNsExpLote(Connection& c, Args& args) {
  CheckArity(args, 3, 3, "SALDO_PRODUTO_NS_EXP_LOTE");
  return One(c, kSqlSaldoLote,
             {{"NOTA", args[0].Value},
              {"MATERIAL", args[1].Value},
              {"ID", Variant(args[2].Value.IsNull() ? 0.0 : args[2].Value.AsFloat())}});
}

constexpr const char* kSqlNotasPedido = R"sql(
SELECT TO_CHAR(N.NOTA_SAIDA) NOTA FROM VORTA_MAT.NOTA_SAIDA N
 WHERE N.SEQUENCIAL_PEDIDO = :PEDIDO AND NVL(N.SITUACAO, 'P') <> 'C'
 ORDER BY N.NOTA_SAIDA
)sql";

Variant NotasPedido(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "NOTAS_PEDIDO");
  std::string notas;
  for (Record r : Rows(c, kSqlNotasPedido, {{"PEDIDO", args[0].Value}}))
    notas += (notas.empty() ? "" : ", ") + r["NOTA"].AsString();
  return notas.empty() ? Variant() : Variant(notas);
}

// ---- goods returns --------------------------------------------------------------------

constexpr const char* kSqlInsereDevolucao = R"sql(
INSERT INTO VORTA_VEN.DEVOLUCAO_PEDIDO
  (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA, CODIGO_MOTIVO_DEVOLUCAO,
   TIPO_DEVOLUCAO, SEQUENCIAL_PEDIDO_ABATIMENTO)
VALUES (:ID, :PEDIDO, :NOTA, :MOTIVO, :TIPO, :ABATIMENTO)
)sql";

void IncluiDevolucao(Connection& c, Args& args) {
  CheckArity(args, 6, 6, "INCLUI_DEVOLUCAO");
  if (args[0].Value.IsNull()) AppError("Pedido da devolução não informado!");
  const double id = Sequence(c, "VORTA_VEN.SQ_DEVOLUCAO_PEDIDO");
  Exec(c, kSqlInsereDevolucao,
       {{"ID", Variant(id)},
        {"PEDIDO", args[0].Value},
        {"NOTA", args[1].Value},
        {"MOTIVO", args[2].Value},
        {"TIPO", args[3].Value},
        {"ABATIMENTO", args[4].Value}});
  args[5].Value = Variant(id);
}

constexpr const char* kSqlRelacionaInstrucao = R"sql(
INSERT INTO VORTA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_INSTRUCAO_RECEBER)
VALUES (:DEVOLUCAO, :INSTRUCAO)
)sql";

// The return's instruction is kept with it; a return the database does not
// hold is refused.
void RelacionaInstrucao(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "RELACIONA_INSTRUCAO");
  if (One(c, "SELECT COUNT(*) FROM VORTA_VEN.DEVOLUCAO_PEDIDO WHERE ID_DEVOLUCAO_PEDIDO = :ID",
          {{"ID", args[0].Value}})
          .AsFloat() == 0)
    AppError("Devolução não encontrada!");
  Exec(c, kSqlRelacionaInstrucao, {{"DEVOLUCAO", args[0].Value}, {"INSTRUCAO", args[1].Value}});
}

constexpr const char* kSqlAtualizaItens = R"sql(
UPDATE VORTA_VEN.ITEM_PEDIDO
   SET QUANTIDADE_DEVOLVIDA = NVL(QUANTIDADE_DEVOLVIDA, 0) + :QUANTIDADE,
       CODIGO_MOTIVO_DEVOLUCAO = :MOTIVO, TIPO_DEVOLUCAO = :TIPO,
       DESCONTO = NVL(:DESCONTO, DESCONTO)
 WHERE SEQUENCIAL_PEDIDO = :PEDIDO
   AND SEQUENCIAL_PRODUTO = :PRODUTO
)sql";

void AtualizaPedido(Connection& c, Args& args) {
  CheckArity(args, 8, 8, "ATUALIZA_PEDIDO");
  if (Exec(c, kSqlAtualizaItens,
           {{"PEDIDO", args[1].Value},
            {"MOTIVO", args[2].Value},
            {"PRODUTO", args[3].Value},
            {"TIPO", args[4].Value},
            {"DESCONTO", args[5].Value},
            {"QUANTIDADE", args[6].Value}}) == 0)
    AppError("Produto " + args[3].Value.AsString() + " não encontrado no pedido da devolução!");
}

}  // namespace

void RegisterStandalonePackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry,
      {
          Procedure("VORTA_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA_AVULSA", ValidarNotaAvulsa),
          Procedure("VORTA_MAT.PKG_NOTA_SAIDA.CANCELA_NOTA_SAIDA_AVULSA", CancelaNotaSaidaAvulsa),
          Procedure("VORTA_MAT.PKG_NOTA_SAIDA.GERAR_TITULO_NOTA_SAIDA_AVULSA",
                    GerarTituloNotaSaidaAvulsa),
          Function("VORTA_MAT.PKG_NOTA_SAIDA.IMPRIME_NOTA_AVULSA_PAPEL", ftFloat,
                   ImprimeNotaAvulsaPapel),
          Function("VORTA_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE", ftFloat,
                   SaldoProdutoNsExpLote),
          Procedure("VORTA_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA",
                    GeraTributacaoNotaAvulsa),
          Procedure("VORTA_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_FRETE", RateioValorFrete),
          Procedure("VORTA_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_DESCONTO", RateioValorDesconto),
          Procedure("VORTA_MAT.PKG_ITEM_NOTA_SERVICO.ATUALIZA_BEM", AtualizaBem),
          Procedure("VORTA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO",
                    AtualizaConsistItemRecepcao),
          Procedure("VORTA_NFE.PKG_NOTA_FISCAL.GERA_CANCELAMENTO_TITULO", GeraCancelamentoTitulo),
          Procedure("VORTA_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO", IncluiDevolucao),
          Procedure("VORTA_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO", AtualizaPedido),
          Procedure("VORTA_VEN.PKG_DEVOLUCAO_PEDIDO.RELACIONA_INSTRUCAO", RelacionaInstrucao),
          Function("VORTA_FIN.DESCRICAO_TITULO_RECEBER", ftString, DescricaoTituloReceber),
          Function("VORTA_FIN.DESCRICAO_REPRESENTANTE", ftString, DescricaoRepresentante),
          Function("VORTA_FIN.DATA_LIQUIDACAO", ftDateTime, DataLiquidacao),
          Function("VORTA_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO", ftFloat, ValorAbertoCheque),
          Function("VORTA_VEN.NOTAS_PEDIDO", ftString, NotasPedido),
      });
}

}  // namespace vorta
