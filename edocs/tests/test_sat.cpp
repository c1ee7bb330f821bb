// A sale point issues, re-sends and cancels its coupon as CF-e through its
// SAT.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "edocs/tests/NFCeTest.h"
#include "edocs/tests/SatStandIn.h"
#include "platform/core/Format.h"
#include "platform/os/KeyStore.h"
#include "platform/os/Shell.h"
#include "platform/ui/ComCtrls.h"

namespace vorta {
namespace {

class CFeSAT : public NFCeTest {
 protected:
  CFeSAT() {
    // The process id in the name keeps test processes running at the same time from sharing one
    // key store file.
    arquivo_ = std::filesystem::temp_directory_path() /
               ("vorta-sat-" + std::to_string(::getpid()) + ".ini");
    // Set before the KeyStore below is created, so that the login is written to this temporary
    // file.
    setenv("VORTA_KEYSTORE", arquivo_.c_str(), 1);
    KeyStore ks;
    ks.WriteString("Software\\Corvella\\Vorta\\PDV", "SatSenha", "sat&senha");
    Shell::SetRunner(&shell);
    Shell::SetPrintCommand({"lp"});
    // The port can be read here because members are built before the constructor body runs. The
    // blanks around the version are deliberate: the request must carry it trimmed, as
    // VERSAODADOSENT_A03=0.07.
    db.exec(
        "UPDATE VORTA_PDV.PDV SET SAT_IP = '127.0.0.1', SAT_PORTA = :P, SAT_VERSAO = ' 0.07 ', "
        "SAT_SIGN_AC = 'SGR-SAT', SAT_SERIE = '900001' WHERE SEQUENCIAL_PDV = 1",
        {{"P", Variant(std::to_string(sat.Porta()))}});
    db.exec(
        "UPDATE VORTA_PDV.PARAMETROS SET SAT_DELIMITADOR = '|', CNPJ_SOFTWARE_HOUSE = "
        "'16716114000172'");
    db.exec(
        "INSERT INTO VORTA_PDV.PARAMETRO_EMPRESA (CODIGO_EMPRESA, SAT_ID_MODELO_DOCUMENTO) "
        "VALUES (1, 59)");
    ColunaCupom(500, "VALOR_APROXIMADO_TRIBUTOS", "29.4");
  }
  ~CFeSAT() override {
    // These settings outlive the fixture, so they are reset here. The runner points at the member
    // shell, and clearing it in the destructor body comes before that member is destroyed.
    Shell::SetRunner(nullptr);
    Shell::SetPrintCommand({});
    unsetenv("VORTA_KEYSTORE");
    std::filesystem::remove(arquivo_);
  }
  // Compares whole lines, so the leading blanks in the expected texts count.
  bool NaFita(const std::string& linha) const {
    for (int i = 0; i < fita->Lines.Count(); ++i)
      if (fita->Lines[i].str() == linha) return true;
    return false;
  }
  SatStandIn sat;
  ShellRecorder shell;
  std::filesystem::path arquivo_;
};

TEST_F(CFeSAT, CupomEmitidoPeloSATFicaAutorizadoEImpresso) {
  TRetornoManager r = nfce->EnviarCFeSAT(500, fita, normal, TTipoEnvioNFCe::TeCFE);
  EXPECT_EQ(r.situacao, "A");
  ASSERT_EQ(sat.Cupons().size(), 1u);
  const SatStandIn::Cupom c = sat.Cupons()[0];
  EXPECT_EQ(SituacaoCupom(500), "A");
  EXPECT_EQ(ValorCupom(500, "CHAVE_ACESSO").AsString(), c.Chave);
  EXPECT_EQ(ValorCupom(500, "NUMERO_DOCUMENTO").AsInteger(), 1);
  EXPECT_EQ(ValorCupom(500, "SERIE_NFE").AsString(), "900001");
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss", ValorCupom(500, "DATA_AUTORIZACAO").AsDateTime()),
            "15/03/2024 10:05:00");
  EXPECT_EQ(ValorCupom(500, "TXT2").AsString(), c.Texto);
  // Compared as a prefix, which fixes the order of the fields and the empty ones as well as the
  // values. The tax of 29.4 set in the fixture must come out with two decimals, as 29.40.
  const std::string inicio =
      "Formato=tx2\r\nIdIntegracao=500\r\nINCLUIR\r\nVERSAODADOSENT_A03=0.07\r\n"
      "CNPJ_B11=16716114000172\r\nSIGNAC_B12=SGR-SAT\r\nNUMEROCAIXA_B14=001\r\n"
      "CNPJ_C02=11222333000181\r\nIE_C12=123456789\r\nIM_C13=\r\nCREGTRIBISSQN_C15=\r\n"
      "INDRATISSQN_C16=N\r\nCNPJ_E02=\r\nCPF_E03=12345678909\r\nXNOME_E04=JOSE DA SILVA\r\n"
      "XLGR_G02=RUA DAS FLORES\r\nNRO_G03=S/N\r\nXBAIRRO_G05=CENTRO\r\nXMUN_G06=Sao Paulo\r\n"
      "UF_G07=SP\r\nVCFELEI12741_W22=29.40\r\nINCLUIRITEM\r\nNITEM_H02=1\r\n";
  EXPECT_EQ(c.Texto.substr(0, inicio.size()), inicio);
  // These pieces are searched for one by one, so their order is not checked. Rates travel as
  // fractions with four decimals, 0.0165 being 1.65 percent, and the two payments, 82.00 and
  // 38.00, add up to 120.00.
  for (const char* trecho :
       {"PPIS_Q09=0.0165\r\n", "PCOFINS_S09=0.0760\r\n", "ORIG_N06=0\r\nCST_N07=40\r\n",
        "INCLUIRPARTE=PAGAMENTO\r\nCMP_WA03=01\r\nVMP_WA04=82.00\r\nSALVARPARTE=PAGAMENTO\r\n",
        "CMP_WA03=03\r\nVMP_WA04=38.00\r\n", "Impressora=CAIXA 1\r\nSALVAR\r\n"})
    EXPECT_NE(c.Texto.find(trecho), std::string::npos) << trecho;
  ASSERT_EQ(sat.Impressoes().size(), 1u);
  EXPECT_EQ(sat.Impressoes()[0].Impressora, "CAIXA 1");
  EXPECT_TRUE(NaFita("      Autorizado o uso da CFe"));
  // The SAT's login travels only in the request.
  EXPECT_EQ(ValorCupom(500, "LOG_OPERACAO_VENDA").AsString().find("sat&senha"), std::string::npos);
}

TEST_F(CFeSAT, ConsultaQueDizCanceladoMarcaOCupomCancelado) {
  // Set before the send, since sending also consults the SAT. The state reported by that
  // consultation decides the coupon's, so it ends as C although it has just been issued.
  sat.StatusConsulta("500", "07000");
  nfce->EnviarCFeSAT(500, fita, normal, TTipoEnvioNFCe::TeCFE);
  EXPECT_EQ(SituacaoCupom(500), "C");
}

// A coupon left in processing that the SAT never issued is sent again; one
// the SAT already issued is not issued twice.
TEST_F(CFeSAT, ReenvioSegueOQueOSATSabeDoCupom) {
  // Puts the coupon in processing while the SAT holds nothing for it, so the first re-send has to
  // issue it.
  ColunaCupom(500, "SITUACAO", "'P'");
  sat.NaoEncontradoMinusculo = true;
  EXPECT_TRUE(nfce->ReenviarCFe(500, fita, normal, "CAIXA", TTipoEnvioNFCe::TeCFE));
  EXPECT_EQ(SituacaoCupom(500), "A");
  ASSERT_EQ(sat.Cupons().size(), 1u);
  // Emptied so that the line looked for at the end can only come from the second re-send.
  fita->Lines.Clear();
  EXPECT_TRUE(nfce->ReenviarCFe(500, fita, normal, "CAIXA", TTipoEnvioNFCe::TeCFE));
  // Still one coupon: the second call found it at the SAT and updated the sale point's record
  // without issuing another.
  EXPECT_EQ(sat.Cupons().size(), 1u);
  EXPECT_EQ(SituacaoCupom(500), "A");
  EXPECT_TRUE(NaFita("   Atualização realizada!"));
}

TEST_F(CFeSAT, ParametrosQueFaltamParamAntesDeEnviar) {
  // Each case holds the statement that removes one parameter, the statement that puts it back and
  // the exact message expected.
  struct Caso {
    const char* sql;
    const char* desfaz;
    const char* mensagem;
  };
  for (const Caso& c : {
           Caso{"UPDATE VORTA_PDV.PDV SET SAT_IP = NULL",
                "UPDATE VORTA_PDV.PDV SET SAT_IP = '127.0.0.1'",
                "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de "
                "PDV, aba SAT."},
           Caso{"UPDATE VORTA_PDV.PARAMETROS SET SAT_DELIMITADOR = NULL",
                "UPDATE VORTA_PDV.PARAMETROS SET SAT_DELIMITADOR = '|'",
                "O delimitador de campo utilizado na leitura do arquivo de retorno não está "
                "configurado na vorta_pdv.parametros campo sat_delimitador."},
           Caso{"UPDATE VORTA_PDV.PDV SET SAT_SIGN_AC = NULL",
                "UPDATE VORTA_PDV.PDV SET SAT_SIGN_AC = 'SGR-SAT'",
                "A assinatura do SAT não está parametrizada."},
           Caso{"UPDATE VORTA_PDV.CLIENTE SET BAIRRO = NULL",
                "UPDATE VORTA_PDV.CLIENTE SET BAIRRO = 'CENTRO'",
                "O bairro do cliente não foi informado. Por favor verifique se o bairro está "
                "informado no cadastro do cliente."},
       }) {
    db.exec(c.sql);
    try {
      nfce->EnviarCFeSAT(500, fita, normal, TTipoEnvioNFCe::TeCFE);
      // Reached when the send did not throw. It records the failure without leaving the loop, so
      // the parameter is still restored below.
      ADD_FAILURE() << c.sql;
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
    // Restored before the next case; otherwise an earlier missing value could raise its message in
    // place of the one under test.
    db.exec(c.desfaz);
  }
  // Checked after all four cases: validation comes before any request and before any change of
  // state, so the coupon is still in D.
  EXPECT_TRUE(sat.Requisicoes().empty());
  EXPECT_EQ(SituacaoCupom(500), "D");

  // An unidentified customer needs no address.
  db.exec("UPDATE VORTA_PDV.CLIENTE SET BAIRRO = NULL");
  ColunaCupom(500, "CPF", "'00000000000'");
  EXPECT_EQ(nfce->EnviarCFeSAT(500, fita, normal, TTipoEnvioNFCe::TeCFE).situacao, "A");
}

TEST_F(CFeSAT, RespostaSemODelimitadorConfiguradoDeixaOCupomEmProcessamento) {
  // The answer is split by semicolons while the configured delimiter is a vertical bar, so it
  // reads as a single field. The request has already gone out and its outcome is unknown, which is
  // why the coupon stays in P and does not return to D.
  sat.RespostaEnvio("000123;CFe3524;06000;Emitido");
  TRetornoManager r = nfce->EnviarCFeSAT(500, fita, normal, TTipoEnvioNFCe::TeCFE);
  EXPECT_EQ(SituacaoCupom(500), "P");
  // The text is matched letter by letter, spelling included, so rewording the message means
  // changing it here too. Searching within the description allows other text around it.
  EXPECT_NE(r.descricaoRetorno.find("O Delimitador de arquivo, para documentos do tipo CFE, "
                                    "configurado no sitema está diferente do Delimitador "
                                    "configurado no NeverStop, por favor verifique."),
            std::string::npos);

  // Not known to the SAT: the re-send takes it back to entry and sends it.
  sat.NaoEncontradoMinusculo = true;
  EXPECT_TRUE(nfce->ReenviarCFe(500, fita, normal, "CAIXA", TTipoEnvioNFCe::TeCFE));
  EXPECT_EQ(SituacaoCupom(500), "A");
}

// A CF-e is cancelled by its SAT, with the clerk's justification, whichever
// operation the sale point calls.
TEST_F(CFeSAT, CancelamentoPeloSATComAJustificativa) {
  nfce->EnviarCFeSAT(500, fita, normal, TTipoEnvioNFCe::TeCFE);
  // The access key exists once the coupon is issued, so the send has to come first.
  const std::string chave = ValorCupom(500, "CHAVE_ACESSO").AsString();
  // The last argument selects the SAT even though the method is the one for NFC-e; the document
  // manager must receive no cancellation request.
  nfce->CancelarNFCe(500, chave, "Cliente devolveu a mercadoria", fita, "GERENTE",
                     TTipoEnvioNFCe::TeCFE);
  EXPECT_EQ(sat.Cupons()[0].Justificativa, "Cliente devolveu a mercadoria");
  EXPECT_EQ(SituacaoCupom(500), "C");
  EXPECT_EQ(ValorCupom(500, "CANCELAMENTO_MOTIVO").AsString(), "Cliente devolveu a mercadoria");
  EXPECT_TRUE(manager.Requisicoes("nfe", "cancela").empty());
  EXPECT_TRUE(NaFita("      Evento Registrado e Vinculado a CFe!"));
}

// Delivered to a rural property, the CF-e names the property's address,
// town (initial capitals) and tax id; the address checks look at it too.
TEST_F(CFeSAT, EntregaNaPropriedadeRuralLevaEnderecoECnpjDaPropriedade) {
  EntregaNaPropriedadeRural(500);
  db.exec("UPDATE VORTA_PEC.PROPRIEDADE_RURAL SET BAIRRO = NULL");

  // The customer has a district; the property, the address sent, has none.
  try {
    nfce->EnviarCFeSAT(500, fita, normal, TTipoEnvioNFCe::TeCFE);
    ADD_FAILURE() << "sem bairro";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "O bairro do cliente não foi informado. Por favor verifique se o bairro está "
              "informado no cadastro do cliente.");
  }
  EXPECT_TRUE(sat.Requisicoes().empty());

  db.exec("UPDATE VORTA_PEC.PROPRIEDADE_RURAL SET BAIRRO = 'ZONA RURAL'");
  EXPECT_EQ(nfce->EnviarCFeSAT(500, fita, normal, TTipoEnvioNFCe::TeCFE).situacao, "A");
  ASSERT_EQ(sat.Cupons().size(), 1u);
  // One unbroken piece, so the order is checked too. The property's tax id goes out as bare
  // digits, S/N stands for the address number, and the name is still the customer's.
  const std::string destinatario =
      "CNPJ_E02=12345678000195\r\nXNOME_E04=JOSE DA SILVA\r\nXLGR_G02=ESTRADA VICINAL KM 4\r\n"
      "NRO_G03=S/N\r\nXBAIRRO_G05=ZONA RURAL\r\nXMUN_G06=Santa Rita D'Oeste\r\nUF_G07=SP\r\n";
  EXPECT_NE(sat.Cupons()[0].Texto.find(destinatario), std::string::npos) << sat.Cupons()[0].Texto;
  // With a CNPJ present the CPF line is left out altogether, whereas an ordinary coupon carries an
  // empty CNPJ_E02 beside its CPF.
  EXPECT_EQ(sat.Cupons()[0].Texto.find("CPF_E03="), std::string::npos);
}

TEST_F(CFeSAT, LetrasAcentuadas) {
  // Fixes the exact mapping: each accented letter gives one plain letter and each ordinal sign a
  // full stop. Ó keeps its capital, while Ë and Ü come out in lower case.
  EXPECT_EQ(ReplaceCaracteres("çãÓ ªº ËÜ Ação"), "caO .. eu Acao");
}

}  // namespace
}  // namespace vorta
