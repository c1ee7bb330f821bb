// The homologation of an account's boleto configuration: the key stored
// while in homologation and the divergences found once homologated.
#include <gmock/gmock.h>

#include <cstdlib>

#include "finance/boletos/U_ValidacaoHomologacaoBoleto.h"
#include "finance/boletos/tests/BoletoTest.h"
#include "platform/core/Exceptions.h"

namespace vorta {
namespace {

// The stored key is scrambled with the installation's key.
class Homologacao : public BoletoTest {
 protected:
  Homologacao() { setenv("VORTA_CHAVE_CRIPTOGRAFA", "chave-da-instalacao", 1); }
  ~Homologacao() override { unsetenv("VORTA_CHAVE_CRIPTOGRAFA"); }
};

TEST_F(Homologacao, TheKeyOfHomologationIsComparedOnceHomologated) {
  db.exec("UPDATE VORTA_FIN.BANCO SET OBSERVACAO_BOLETO = 'Pagável | em qualquer banco.'");
  db.exec(
      "INSERT INTO VORTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, "
      "SEQUENCIAL_CONTA_CORRENTE) VALUES (1, 7, 31)");
  for (int t : {1, 2, 3}) Titulo(t);
  auto Gera = [&](int titulo) {
    Lista({titulo});
    auto g = Gerador(true);
    try {
      g->GerarBoleto("M", "N", 0, TDateTime(45366), "", false, false, false);
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()),
                "Chave inválida! Não é possível gerar o boleto porque a parametrização "
                "homologada foi alterada!");
    }
    return g->VDivergenciaHomologacao;
  };

  // In homologation: the key, its user, date and version, a history row.
  ui.expectBox("ATENÇÃO! Conta Corrente em Homologação!").withCaption(".:: Advertência ::.");
  EXPECT_FALSE(Gera(1));
  EXPECT_EQ(db.count("VORTA_FIN.HOMOLOGACAO_BOLETO",
                     "HOMOLOGADO = 0 AND VERSAO_CHAVE_BOLETO = 1 AND USUARIO_CHAVE_BOLETO IS NOT "
                     "NULL AND DATA_CHAVE_BOLETO IS NOT NULL AND LENGTH(CHAVE_BOLETO) > 100"),
            1);
  EXPECT_EQ(
      db.count("VORTA_FIN.HISTORICO_HOMOLOGACAO",
               "TIPO = 'B' AND SEQUENCIAL_TITULO_RECEBER = 1 AND SEQUENCIAL_CONTA_CORRENTE = 31"),
      1);

  // Homologated and unchanged (the "|" of the bank's text shifts nothing).
  db.exec("UPDATE VORTA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = 1");
  EXPECT_FALSE(Gera(2));
  EXPECT_EQ(db.count("VORTA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO"), 0);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO", "SEQUENCIAL_TITULO_RECEBER = 2"), 1);

  // The payment place changed: one divergence and no boleto for the title.
  db.exec("UPDATE VORTA_FIN.BANCO SET LOCAL_PAGAMENTO = 'SOMENTE NO BRADESCO'");
  EXPECT_TRUE(Gera(3));
  EXPECT_EQ(
      db.count("VORTA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO",
               "CAMPO_ALTERADO = 'Local Pagamento' AND VALOR_ANTIGO = 'PAGÁVEL PREFERENCIALMENTE "
               "NA REDE BRADESCO' AND VALOR_NOVO = "
               "'SOMENTE NO BRADESCO' AND SEQUENCIAL_TITULO_RECEBER = 3"),
      1);
  EXPECT_EQ(db.count("VORTA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO"), 1);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO", "SEQUENCIAL_TITULO_RECEBER = 3"), 0);
}

TEST(ChaveHomologacao, AFieldHoldingTheSeparatorComesBackWhole) {
  const std::vector<std::string> campos = {"a|b", "c\\d", "", "e"};
  EXPECT_EQ(SeparaChave(JuntaChave(campos)), campos);
  EXPECT_EQ(RotulosChaveHomologacao().size(), 58u);
}

}  // namespace
}  // namespace vorta
