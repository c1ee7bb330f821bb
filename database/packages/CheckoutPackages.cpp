/*
 * Runs the card checkout's three order routines as C++ functions over SQL statements and registers
 * them under their dotted names. The surcharge routine has to run before the amount routine,
 * because the amount is computed from the percentage kept on the order and not from the charge
 * kind. The link routine depends on neither: it fills in a text template and inserts the result as
 * an unsent notification.
 */
#include "database/packages/CheckoutPackages.h"

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

// A charge kind that is not found leaves the percentage null, which the amount query reads as 0.
constexpr const char* kAtualizaPercentual = R"sql(
UPDATE VORTA_VEN.PEDIDO
   SET PERC_PRE_AUTORIZACAO = (SELECT NVL(E.PREC_ACRESC_PRE_AUTORIZADO, 0)
                                 FROM VORTA_FIN.ESPECIE_COBRANCA E
                                WHERE E.ID_ESPECIE_COBRANCA = VORTA_VEN.PEDIDO.ID_ESPECIE_COBRANCA)
 WHERE SEQUENCIAL_PEDIDO = :P
)sql";

// Ten units of a product sold by the kilo, averaging 2.5 kg at 8.00, are worth 10 * 2.5 * 8.00 =
// 200.00, and 3 percent makes 206.00. An average of zero falls back to the product's net weight.
// MAX only lets the order's single percentage stand beside the SUM; an order without items gives
// null.
constexpr const char* kValorPreAutorizacao = R"sql(
SELECT ROUND(SUM(ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                                 AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                            THEN NVL(I.QUANTIDADE, 0) *
                                 NVL(NULLIF(I.PESO_MEDIO_ESTOQUE, 0), NVL(PR.PESO_LIQUIDO, 0))
                            ELSE NVL(I.QUANTIDADE, 0) END * NVL(I.VALOR_UNITARIO, 0), 2)) *
             (1 + NVL(MAX(P.PERC_PRE_AUTORIZACAO), 0) / 100), 2) VALOR
  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
 WHERE P.SEQUENCIAL_PEDIDO = :P
   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
)sql";

constexpr const char* kTextoLink = R"sql(
SELECT A.ID_PROCESSO_NOTIFICACAO, A.ASSUNTO, A.MENSAGEM, P.URL_LINK, P.NUMERO_PEDIDO,
       P.CODIGO_EMPRESA
  FROM VORTA_VEN.PEDIDO P, VORTA_FIN.ESPECIE_COBRANCA E, VORTA.AUTO_TEXTO A
 WHERE P.SEQUENCIAL_PEDIDO = :P
   AND E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
   AND A.ID_AUTO_TEXTO = E.ID_AUTO_TEXTO_INTEGRACAO
)sql";

constexpr const char* kInsereNotificacao = R"sql(
INSERT INTO VORTA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO,
       USUARIO_CRIACAO, TIPO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)
VALUES (:ID, :PROCESSO, TRUNC(SYSDATE), TRIM(USER), 'E', :ASSUNTO, :MENSAGEM, 0,
        'VORTA_VEN.PEDIDO', :P, :EMPRESA)
)sql";

std::string Troca(std::string texto, const std::string& marca, const std::string& valor) {
  // The search resumes after the inserted value, so a value that contains the mark itself cannot
  // loop forever.
  for (size_t p = texto.find(marca); p != std::string::npos;
       p = texto.find(marca, p + valor.size()))
    texto.replace(p, marca.size(), valor);
  return texto;
}

void AtualizaPercentual(Connection& c, Args& a) {
  CheckArity(a, 1, 1, "ATUALIZA_PERC_PRE_AUTORIZACAO");
  Exec(c, kAtualizaPercentual, {{"P", a[0].Value}});
}

Variant ValorPreAutorizacao(Connection& c, Args& a) {
  CheckArity(a, 1, 1, "BUSCA_VALOR_PRE_AUTORIZACAO");
  return One(c, kValorPreAutorizacao, {{"P", a[0].Value}});
}

void NotificacaoLink(Connection& c, Args& a) {
  CheckArity(a, 1, 1, "INSERIR_NOTIFICACAO_LINK_PGTO");
  for (const auto& r : Rows(c, kTextoLink, {{"P", a[0].Value}})) {
    auto texto = [&](const char* coluna) {
      std::string t = r[coluna].AsString();
      // The link goes in first, so an order-number mark inside the link is replaced too.
      t = Troca(t, "<url_link>", r["URL_LINK"].AsString());
      return Troca(t, "<numero_pedido>", r["NUMERO_PEDIDO"].AsString());
    };
    Exec(c, kInsereNotificacao,
         {{"ID", Variant(Sequence(c, "VORTA.SQ_NOTIFICACAO"))},
          {"PROCESSO", r["ID_PROCESSO_NOTIFICACAO"]},
          {"ASSUNTO", Variant(texto("ASSUNTO"))},
          {"MENSAGEM", Variant(texto("MENSAGEM"))},
          {"P", a[0].Value},
          {"EMPRESA", r["CODIGO_EMPRESA"]}});
  }
}

}  // namespace

void RegisterCheckoutPackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry,
      {
          Procedure("VORTA_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO", AtualizaPercentual),
          Function("VORTA_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO", ftFloat,
                   ValorPreAutorizacao),
          Procedure("VORTA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO", NotificacaoLink),
      });
}

}  // namespace vorta
