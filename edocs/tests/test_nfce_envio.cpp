// A sale point sends its coupon as NFC-e, follows the answers, resolves,
// discards and re-sends it; the coupon keeps its operation log.
#include <gtest/gtest.h>

#include "edocs/tests/NFCeTest.h"
#include "platform/ui/ComCtrls.h"

namespace vorta {
namespace {

using Manager = edoc::ManagerEdocStandIn;

// Adds ways to read the tape to the shared fixture. Unlike the cancellation tests, these start
// with coupon 500 not yet sent, so each test sets the state it needs first.
class NFCeEnvio : public NFCeTest {
 protected:
  // Colour tells the kind of message apart, so comparing the full list for one colour also proves
  // that no other message of that kind was written. Empty lines are left out because they carry a
  // colour too.
  std::vector<std::string> Fita(TColor cor) const {
    std::vector<std::string> linhas;
    for (int i = 0; i < fita->Lines.Count(); ++i)
      if (fita->LineAttributes(i).Color == cor && !fita->Lines[i].str().empty())
        linhas.push_back(fita->Lines[i].str());
    return linhas;
  }
  bool NaFita(const std::string& linha) const {
    for (int i = 0; i < fita->Lines.Count(); ++i)
      if (fita->Lines[i].str() == linha) return true;
    return false;
  }
  // Builds the emission form by hand, so a test can give a blank reason, which is a case the
  // sending must refuse.
  TFormaEmissao Contingencia(int codigo, const std::string& descricao, const std::string& motivo) {
    TFormaEmissao f;
    f.codigo = codigo;
    f.descricao = descricao;
    f.MotivoContingencia = motivo;
    return f;
  }
};

TEST_F(NFCeEnvio, CupomAutorizadoGuardaProtocoloChaveXMLTextoELog) {
  EXPECT_TRUE(nfce->EnviarNFCe(500, fita, normal, TTipoEnvioNFCe::teNFCE));

  EXPECT_EQ(SituacaoCupom(500), "A");
  auto doc = manager.Busca(kChave);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->Tipo, "nfce");
  EXPECT_EQ(ValorCupom(500, "NUMERO_PROTOCOLO").AsString(), doc->Protocolo);
  EXPECT_EQ(ValorCupom(500, "DATA_AUTORIZACAO").AsDateTime(), TDateTime(kInicio));
  EXPECT_EQ(ValorCupom(500, "XML_SEFAZ").AsString().rfind("<?xml", 0), 0u);
  EXPECT_NE(ValorCupom(500, "RETORNO_SEFAZ").AsString().find("AUTORIZADA"), std::string::npos);
  // The stored text opens with the lot header and only then reaches INCLUIR, the line with which
  // montarNFCe's own output begins. The lot is number 1 because this is the first send of the
  // test.
  EXPECT_EQ(ValorCupom(500, "TXT2").AsString().rfind("Formato=tx2\r\nNumLote=1\r\nINCLUIR\r\n", 0),
            0u);
  EXPECT_EQ(Fita(clGreen), std::vector<std::string>{"      Autorizado o uso da NFCe"});
  EXPECT_TRUE(NaFita("   Início do Envio da NFCe a SEFAZ"));
  // The sale point keeps the tape as it stood before its last line.
  EXPECT_NE(ValorCupom(500, "LOG_OPERACAO_VENDA").AsString().find("Autorizado o uso da NFCe"),
            std::string::npos);
}

TEST_F(NFCeEnvio, SoCupomEmDigitacaoEContingenciaComMotivoSaoEnviados) {
  // "P" means the manager may already hold the document, so sending again is refused and the user
  // is directed to resolve it instead.
  ColunaCupom(500, "SITUACAO", "'P'");
  ui.expectDlg(mtWarning,
               "Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver "
               "caso tenha NFCe em Processamento.");
  EXPECT_FALSE(nfce->EnviarNFCe(500, fita, normal, TTipoEnvioNFCe::teNFCE));

  ColunaCupom(500, "SITUACAO", "'D'");
  // A reason made of two blanks is treated as missing.
  ui.expectDlg(mtWarning, "Atenção! Informe o motivo da Contingência para prosseguir! ");
  EXPECT_FALSE(
      nfce->EnviarNFCe(500, fita, Contingencia(9, "OFFLINE", "  "), TTipoEnvioNFCe::teNFCE));
  // Checked once after both refusals: neither of them may have reached the manager.
  EXPECT_TRUE(manager.Requisicoes("nfce", "envia").empty());
  EXPECT_EQ(SituacaoCupom(500), "D");
}

TEST_F(NFCeEnvio, RespostaDaSefazDecideASituacaoDoCupom) {
  // Pairs an outcome at SEFAZ with the coupon state it must leave and with whether the manager
  // still holds the document afterwards.
  struct Caso {
    Manager::Desfecho desfecho;
    const char* situacao;
    bool noManager;
  };
  int id = 600;
  for (const Caso& c : {Caso{Manager::Desfecho::Denegar, "G", true},
                        Caso{Manager::Desfecho::Processando, "P", true},
                        Caso{Manager::Desfecho::Rejeitar, "D", false}}) {
    // The id fills the last three of the nine digits of the document number, so 600 becomes
    // 000000600 and the key keeps its 44 digits. An id of another length would break that.
    const std::string chave = "3124031122233300018165001000000" + std::to_string(id) + "1000000019";
    NovoCupom(id, chave);
    manager.DesfechoSefaz(chave, c.desfecho);
    nfce->EnviarNFCe(id, fita, normal, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(SituacaoCupom(id), c.situacao) << id;
    // A rejected document is discarded at the manager, to be sent again.
    EXPECT_EQ(manager.Busca(chave).has_value(), c.noManager) << id;
    // Each outcome gets a coupon of its own: 600 is denied, 601 stays in processing and 602 is
    // rejected.
    ++id;
  }
  // A denial is a final answer with a protocol, and the coupon must keep that number just as an
  // authorised one does.
  EXPECT_FALSE(ValorCupom(600, "NUMERO_PROTOCOLO").IsNull());
}

TEST_F(NFCeEnvio, NumeracaoAutomaticaNoManagerRecusaOEnvioComOCupomEmDigitacao) {
  manager.NumeracaoAutomatica("nfce", true);
  EXPECT_FALSE(nfce->EnviarNFCe(500, fita, normal, TTipoEnvioNFCe::teNFCE));
  EXPECT_EQ(SituacaoCupom(500), "D");
  // The message is one tape entry with carriage returns inside it, so the list of red lines has
  // exactly one element.
  EXPECT_EQ(Fita(clRed),
            (std::vector<std::string>{
                "      Atenção! Operação não permitida!\r    O ducumento NFC-e está com "
                "numeração\r      automática ativa no ManagerEdoc."}));
}

// Offline: the manager registers the coupon and it waits in entry; sent
// later in normal mode it carries the order to ignore the manager's mode.
TEST_F(NFCeEnvio, ContingenciaOfflineVoltaADigitacaoEDepoisSeguePorCimaDoModo) {
  // The key agrees with the emission form: after document number 000000701 comes the digit 9, the
  // same code as the offline contingency used below.
  const std::string chave = "31240311222333000181650010000007019000000019";
  NovoCupom(701, chave);
  // The result is true although the coupon stays in "D": for an offline emission, registration at
  // the manager is already success. Callers cannot read true as authorised.
  EXPECT_TRUE(nfce->EnviarNFCe(701, fita, Contingencia(9, "OFFLINE", "Queda de energia"),
                               TTipoEnvioNFCe::teNFCE));
  EXPECT_EQ(SituacaoCupom(701), "D");
  EXPECT_EQ(ValorCupom(701, "TIPO_EMISSAO_NFCE").AsInteger(), 9);
  EXPECT_TRUE(NaFita("      NFCe emitida em Contingência OFFLINE")) << fita->Lines.Text();

  EXPECT_TRUE(nfce->EnviarNFCe(701, fita, normal, TTipoEnvioNFCe::teNFCE));
  EXPECT_EQ(SituacaoCupom(701), "A");
  const auto envios = manager.Requisicoes("nfce", "envia");
  ASSERT_EQ(envios.size(), 2u);
  EXPECT_EQ(envios[0].Campos.at("arquivo").find("ignorarmodo=true"), std::string::npos);
  // The order has to stand on the line directly after SALVAR, which is why both are matched as one
  // string.
  EXPECT_NE(envios[1].Campos.at("arquivo").find("SALVAR\r\nignorarmodo=true"), std::string::npos);
}

TEST_F(NFCeEnvio, ResolverCupomEmProcessamento) {
  ColunaCupom(500, "SITUACAO", "'P'");
  // Puts a received document straight into the manager, without a send, so the change to "A" can
  // only come from resolving it.
  GuardaNoManager(kChave, "RECEBIDA");
  nfce->ResolverNFCe(500, kChave, fita, TTipoEnvioNFCe::teNFCE);
  EXPECT_EQ(SituacaoCupom(500), "A");
  EXPECT_EQ(manager.Requisicoes("nfce", "resolve").size(), 1u);
}

TEST_F(NFCeEnvio, ResolveQueFalhaDescartaNoManagerEVoltaADigitacao) {
  ColunaCupom(500, "SITUACAO", "'P'");
  GuardaNoManager(kChave, "RECEBIDA");
  // A plain refusal means the document cannot be completed, so the manager's copy is dropped and
  // the coupon becomes free to be sent again under the same key.
  manager.Programa("nfce", "resolve", Manager::Recusar("Falha de schema"));
  nfce->ResolverNFCe(500, kChave, fita, TTipoEnvioNFCe::teNFCE);
  EXPECT_EQ(SituacaoCupom(500), "D");
  EXPECT_FALSE(manager.Busca(kChave));

  // The manager's stand-by keeps its copy.
  ColunaCupom(500, "SITUACAO", "'P'");
  GuardaNoManager(kChave, "RECEBIDA");
  // The exception name in the answer makes the difference. The coupon returns to "D" as before,
  // but the copy is kept and exceptionStandBy is raised for the caller to see.
  manager.Programa("nfce", "resolve", Manager::Recusar("Em espera", "EspdManNFCeStandByException"));
  nfce->ResolverNFCe(500, kChave, fita, TTipoEnvioNFCe::teNFCE);
  EXPECT_EQ(SituacaoCupom(500), "D");
  EXPECT_TRUE(manager.Busca(kChave));
  EXPECT_TRUE(nfce->exceptionStandBy);
}

TEST_F(NFCeEnvio, ReenvioSegueOQueOManagerSabeDoCupom) {
  // Authorised there, in processing here.
  ColunaCupom(500, "SITUACAO", "'P'");
  GuardaNoManager(kChave, "AUTORIZADA");
  EXPECT_TRUE(nfce->ReenviarNFCe(500, fita, normal, "CAIXA", TTipoEnvioNFCe::teNFCE, 0));
  EXPECT_EQ(SituacaoCupom(500), "A");
  // No send took place in this test, so the protocol must have been copied from the manager's
  // document.
  EXPECT_EQ(ValorCupom(500, "NUMERO_PROTOCOLO").AsString(), "135240000000777");

  // Cancelled there and here already: nothing to change.
  auto doc = *manager.Busca(kChave);
  // This edits a local copy; the manager knows of the cancellation only after Guarda.
  doc.Situacao = "CANCELADA";
  doc.DataCancelamento = "15/03/2024 11:00:00";
  manager.Guarda(doc);
  ColunaCupom(500, "SITUACAO", "'C'");
  EXPECT_FALSE(nfce->ReenviarNFCe(500, fita, normal, "CAIXA", TTipoEnvioNFCe::teNFCE, 0));
  // The manager's copy does carry a cancellation date, so a null here proves that the coupon row
  // was left untouched.
  EXPECT_TRUE(ValorCupom(500, "CANCELAMENTO_DATA").IsNull());
  EXPECT_TRUE(
      NaFita("   O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da "
             "situação no sistema."));
}

TEST_F(NFCeEnvio, ReenvioDeCupomIgnoradoQueOManagerNaoConheceOAnula) {
  // With no document at the manager there is nothing to follow, so an ignored coupon moves to "B"
  // and the call returns false, having sent nothing that could be authorised.
  ColunaCupom(500, "SITUACAO", "'I'");
  EXPECT_FALSE(nfce->ReenviarNFCe(500, fita, normal, "CAIXA", TTipoEnvioNFCe::teNFCE, 0));
  EXPECT_EQ(SituacaoCupom(500), "B");

  // Unknown and in processing: back to entry and sent again.
  ColunaCupom(500, "SITUACAO", "'P'");
  EXPECT_TRUE(nfce->ReenviarNFCe(500, fita, normal, "CAIXA", TTipoEnvioNFCe::teNFCE, 0));
  EXPECT_EQ(SituacaoCupom(500), "A");
}

TEST_F(NFCeEnvio, CadaLoteTemNumeroNovo) {
  // Both document types are tried, and two calls in a row must differ for each of them.
  for (TTipoEnvioNFCe tipo : {TTipoEnvioNFCe::teNFCE, TTipoEnvioNFCe::TeNFE})
    EXPECT_NE(nfce->GerarNFCeNumeroLote(tipo), nfce->GerarNFCeNumeroLote(tipo));
}

TEST_F(NFCeEnvio, LeituraDaConsulta) {
  // An answer is split at the bars into protocol, key, code, description and state.
  struct Caso {
    const char* resposta;
    const char* situacao;
  };
  // Code 0 with an empty state counts as still in processing, while REGISTRADA has no one-letter
  // equivalent and passes through unchanged. A caller may therefore meet a full word in situacao.
  for (const Caso& c : {
           Caso{"1|K|105|lote em processamento|RECEBIDA", "P"},
           Caso{"1|K|0|NULL||", "P"},
           Caso{"1|K|100|NULL|AUTORIZADA", "A"},
           Caso{"1|K|302|Uso Denegado|DENEGADA", "G"},
           Caso{"1|K|225|Rejeição|REJEITADA", "D"},
           Caso{"1|K|0|Aguardando|REGISTRADA", "REGISTRADA"},
       }) {
    TRetornoManager r;
    nfce->lerRetornoConsultaNFCe(c.resposta, r, 500);
    EXPECT_EQ(r.situacao, c.situacao) << c.resposta;
  }
  // Fewer fields: the last one reached takes the rest.
  TRetornoManager r;
  // Two fields fill the protocol and the key; the fields after them stay empty and no error is
  // raised.
  nfce->lerRetornoConsultaNFCe("123|CHAVE", r, 500);
  EXPECT_EQ(r.protocolo, "123");
  EXPECT_EQ(r.chaveAcesso, "CHAVE");
  EXPECT_EQ(r.descricaoSituacao, "");
}

TEST_F(NFCeEnvio, ConsoleGravaOLogSoQuandoPedido) {
  ColunaCupom(500, "LOG_OPERACAO_VENDA", "'venda registrada'");
  // From this origin a message goes to the tape only, and the coupon's log is left alone until it
  // is asked for.
  nfce->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 1, TOrigemEnvio_Log::oeGerenciadoreDOC);
  nfce->RegistrarLogNFCe("Consultando...", fita, 500);
  EXPECT_EQ(ValorCupom(500, "LOG_OPERACAO_VENDA").AsString(), "venda registrada");
  // "Gravar" acts as a command and does not appear in the log itself. The tape is appended to the
  // stored text, separated by a line break, so the earlier entry survives.
  nfce->RegistrarLogNFCe("Gravar", fita, 500);
  EXPECT_EQ(ValorCupom(500, "LOG_OPERACAO_VENDA").AsString(),
            "venda registrada\r\n   Consultando...\r\n");
}

}  // namespace
}  // namespace vorta
