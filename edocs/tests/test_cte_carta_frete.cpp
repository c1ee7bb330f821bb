// The freight letter of a subcontracted trip CT-e, its reprints and CIOT
// heading, the trip's fuel orders and the letters' incoming notes, read
// back from the PDF the preview would print.
#include "edocs/console/U_eDoc.h"
#include "edocs/cte/CTeTransmissao.h"
#include "edocs/cte/U_ReimpressaoCartaFrete.h"
#include "edocs/tests/CTeTest.h"
#include "frame/U_Preview.h"
#include "frame/tests/PdfText.h"
#include "platform/report/Banded.h"
#include "platform/report/Pdf.h"
#include "platform/report/Preview.h"

namespace vorta {
namespace {

// The constructor lays down one complete letter, number 70, and the tests change single columns of
// it before printing. Most texts are counted as three because one preview holds three copies of
// the letter.
class CartaFrete : public CTeTest {
 protected:
  // CT-e 7, authorised, of carrier 101's trip 1, carried by the truck
  // owner 800: agreed 2.500,00, total 2.000,00, advance 500,00, INSS 50,00,
  // SEST/SENAT 20,00, IRRF 30,00, toll 25,00 and insurance 15,00.
  CartaFrete() {
    // The CT-e has to exist before the statements below, whose first one updates its row.
    NovoCTe(7);
    for (const char* sql : {
             "UPDATE VORTA_FIS.CTE SET SITUACAO = 'A', EMITENTE_ID_ENTIDADE = 101, "
             "SUBCONTRATADO_ID_ENTIDADE = 800, SUBCONTRATADO_ADIANTAMENTO = 500, "
             "SUBCONTRATADO_VALOR_INSS = 50, SUBCONTRATADO_VALOR_SEST_SENAT = 20, "
             "SUBCONTRATADO_VALOR_IRRF = 30, ID_CTE_VIAGEM_PEDIDO = 1 WHERE ID_CTE = 7",
             "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF, "
             "CIDADE, UF) VALUES (800, 800, 'JOAO CAMINHONEIRO', '111.222.333-44', 'UBERLANDIA', "
             "'MG')",
             "INSERT INTO VORTA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE) VALUES (1, 7)",
             "INSERT INTO VORTA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, "
             "VALOR_SEGURO_CARTA_FRETE, VALOR_PEDAGIO_CARTA_FRETE) VALUES (1, 1, 15, 25)",
             "INSERT INTO VORTA_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE, "
             "TOTAL_SUBCONTRATACAO, VALOR_SUBCONTRATACAO, QUANTIDADE_ENTREGUE, "
             "PERCENTUAL_TOLERANCIA, TIPO_TOLERANCIA) VALUES (70, 7, 2000, 2500, 9900, 0.5, 'T')",
         })
      db.exec(sql);
  }
  static TCTeTransmissao& CTe(TF_eDoc& f) {
    return dynamic_cast<TCTeTransmissao&>(f.operacoes(TTipoDocumentoEdoc::CTe));
  }
  // The texts of each preview shown while `pessoa` works the console.
  std::vector<std::string> Previews(const std::function<void(TF_eDoc&)>& pessoa) {
    // Emptied on every call, so the result holds the previews of this call alone. It is returned
    // by value, which lets a test keep an earlier result while it prints again.
    textos_.clear();
    // The preview handler is registered once per test and, with the final true, stays for later
    // previews. A second registration on the next call is avoided by the flag.
    if (!leitor_) {
      leitor_ = true;
      ui.onModal<TF_Preview>(
          [this](TF_Preview& p) {
            // The report is rendered to PDF and read back as text, so the checks see what would be
            // printed and not the report's fields.
            textos_.push_back(PdfText(RenderPdf(p.ppViewer1->Report()->Generate())));
            // The preview is modal: without this click the printing call would not return.
            p.B_Sair->userClick();
          },
          true);
    }
    // The row is ticked before the test's own steps run, since the printing works on the
    // selection.
    CTes({7}, [&](TF_eDoc& f) {
      f.marcarTodos(true);
      pessoa(f);
    });
    return textos_;
  }
  // Counts the emissions recorded for letter 70, the way the tests tell a real print from a draft.
  int Emissoes() {
    return db.count("VORTA_FIS.CTE_CARTA_FRETE_EMISSAO", "ID_CTE_CARTA_FRETE = 70");
  }
  // A member and not a local, because the handler that fills it outlives the call that registered
  // it.
  std::vector<std::string> textos_;
  bool leitor_ = false;
  static int Vezes(const std::string& texto, const std::string& parte) {
    int n = 0;
    for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
    return n;
  }
};

TEST_F(CartaFrete, CartaNovaSaiComSaldoERegistraAEmissao) {
  auto textos = Previews([&](TF_eDoc& f) { CTe(f).imprimeCartaFrete(false); });
  ASSERT_EQ(textos.size(), 1u);
  const std::string& t = textos[0];
  EXPECT_EQ(Emissoes(), 1);
  EXPECT_EQ(Vezes(t, "0000000000017"), 3);  // series 1 and number 7
  // 2.000 - 500 - 50 - 20 - 30 - 25 - 15 = 1.360. The agreed 2.500,00 does not enter the balance.
  EXPECT_EQ(Vezes(t, "1.360,00"), 3);       // 2.000 less advance, taxes, toll and insurance
  EXPECT_EQ(Vezes(t, "JOAO CAMINHONEIRO"), 3);
  EXPECT_NE(t.find("CARTA FRETE"), std::string::npos);
  EXPECT_NE(t.find("VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS"), std::string::npos);
  EXPECT_NE(t.find("NÃO VALE PARA RECEBIMENTO DE FRETE"), std::string::npos);
  EXPECT_NE(t.find("ADIANTAMENTO DE FRETE"), std::string::npos);
  EXPECT_EQ(Vezes(t, "TRANSPORTES RAPIDOS"), 3);
  // The draft mark must be missing from a first print; the reprint test looks for the same words.
  EXPECT_EQ(t.find("Sem Valor"), std::string::npos);
  EXPECT_NE(t.find("000000456"), std::string::npos);  // the NF-e's number
  EXPECT_NE(t.find("ABC1D23"), std::string::npos);
  // Breakage discounted on the total, on every copy.
  EXPECT_EQ(Vezes(t, "[X] Total"), 3);
  EXPECT_EQ(Vezes(t, "[ ] Diferença"), 3);
}

// The driver's copy and the contract name the delivery place and keep room
// for what is filled by hand.
TEST_F(CartaFrete, CopiasDoMotoristaEDoContratoComEntregaEOQueSePreencheAMao) {
  // The receiver is given an entity with an address, which then appears as the delivery place on
  // two of the three copies.
  db.exec("UPDATE VORTA_FIS.CTE SET RECEBEDOR_ID_ENTIDADE = 100 WHERE ID_CTE = 7");
  auto textos = Previews([&](TF_eDoc& f) { CTe(f).imprimeCartaFrete(false); });
  ASSERT_EQ(textos.size(), 1u);
  const std::string& t = textos[0];
  EXPECT_EQ(Vezes(t, "ACOUGUE BOI BOM LTDA - RUA DAS CARNES"), 2);
  for (const char* texto : {"(-) Falta Mercadorias kg", "Obs.", "ENDEREÇO PARA CORRESPONDÊNCIA",
                            "Nome do Funcionário", "Assinatura"})
    EXPECT_EQ(Vezes(t, texto), 1) << texto;
}

TEST_F(CartaFrete, ReimpressaoSoRegistraParaQuemPodeForaDoRascunho) {
  // The first print records the emission that turns the later ones into reprints.
  Previews([&](TF_eDoc& f) { CTe(f).imprimeCartaFrete(false); });
  ASSERT_EQ(Emissoes(), 1);
  // Without the right: a draft, nothing recorded.
  auto textos = Previews([&](TF_eDoc& f) { CTe(f).imprimeCartaFrete(false); });
  ASSERT_EQ(textos.size(), 1u);
  // Without the right the user is not asked anything; the letter still comes out, marked on its
  // three copies.
  EXPECT_EQ(Vezes(textos[0], "Sem Valor"), 3);
  EXPECT_EQ(Emissoes(), 1);
  // With it: asked; a draft records nothing, a real reprint does.
  db.exec("INSERT INTO VORTA_FIS.PARAMETROS_USUARIO_2VIA (USUARIO) VALUES ('VORTA')");
  // The draft goes first on purpose: it must leave the count at 1, so that the final 2 can come
  // just from the real reprint.
  for (bool rascunho : {true, false}) {
    SCOPED_TRACE(rascunho);
    // Registered anew in each round, as every reprint asks once more.
    ui.onModal<TF_ReimpressaoCartaFrete>([&](TF_ReimpressaoCartaFrete& d) {
      EXPECT_EQ(d.Caption, "Reimpressão de Carta frete");
      // The 17 is series 1 and number 7 written together, as in the longer number on the letter.
      EXPECT_EQ(d.lblTexto->Caption, "Carta Frete  Nº [17] já impressa.\rDeseja reimprimir?");
      d.chkRascunho->SetChecked(rascunho);
      d.btnSim->userClick();
    });
    textos = Previews([&](TF_eDoc& f) { CTe(f).imprimeCartaFrete(false); });
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(Vezes(textos[0], "Sem Valor"), rascunho ? 3 : 0);
  }
  // One from the first print, none from the two drafts and one from the real reprint.
  EXPECT_EQ(Emissoes(), 2);
}

// A carrier that asks for it shows its heading only on a letter under a
// CIOT, which is then a transport contract; the letter copy's title is
// left out either way.
TEST_F(CartaFrete, CabecalhoDoEmitenteSoSobCIOTQuandoATransportadoraPede) {
  db.exec(
      "UPDATE VORTA_VEN.PARAMETROS SET SEQUENCIAL_TRANSPORTADORA = 5, "
      "RETIRAR_CABECALHO_CARTA_FRETE = 1");
  // Printed before the CIOT is filled in, so the same letter gives both sides of the comparison.
  auto sem = Previews([&](TF_eDoc& f) { CTe(f).imprimeCartaFrete(false); });
  db.exec("UPDATE VORTA_FIS.CTE_VIAGEM_PEDIDO SET REGISTRO_CIOT = '123456789012'");
  // With the emission removed the second print counts as a new letter. Left in place, it would be
  // a reprint by a user without the right and come out as a draft.
  db.exec("DELETE FROM VORTA_FIS.CTE_CARTA_FRETE_EMISSAO");
  auto com = Previews([&](TF_eDoc& f) { CTe(f).imprimeCartaFrete(false); });
  ASSERT_EQ(sem.size(), 1u);
  ASSERT_EQ(com.size(), 1u);
  EXPECT_EQ(Vezes(sem[0], "TRANSPORTES RAPIDOS"), 0);
  EXPECT_EQ(Vezes(sem[0], "ADIANTAMENTO DE FRETE"), 0);
  // The title is missing here because of the carrier's setting and not for want of a CIOT; the
  // first test shows it without a CIOT as well.
  EXPECT_EQ(Vezes(sem[0], "CARTA FRETE"), 0);
  EXPECT_EQ(Vezes(com[0], "TRANSPORTES RAPIDOS"), 3);
  EXPECT_EQ(Vezes(com[0], "ADIANTAMENTO DE FRETE"), 1);
  // Under the CIOT the letter turns into a contract, which brings this wording and the
  // registration on the three copies.
  EXPECT_EQ(Vezes(com[0], "RODOVIÁRIO DE BENS"), 1);
  EXPECT_EQ(Vezes(com[0], "CONTRATO DE TRANSPORTES"), 0);
  EXPECT_EQ(Vezes(com[0], "REGISTRO NO CIOT: 123456789012"), 3);
  EXPECT_EQ(Vezes(com[0], "NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS"), 3);
}

TEST_F(CartaFrete, FrotaPropriaNaoTemCartaESemCIOTNemNotaDeEntrada) {
  // The truck owner's CPF is replaced by a CNPJ; nothing else in the letter changes, so the
  // missing print comes from this number alone.
  db.exec("UPDATE VORTA_VEN.ENTIDADE SET CNPJ_CPF = '11.222.333/0001-81' WHERE ID_ENTIDADE = 800");
  auto textos = Previews([&](TF_eDoc& f) { CTe(f).imprimeCartaFrete(false); });
  // No preview opens at all, and no emission is recorded either.
  EXPECT_TRUE(textos.empty());
  EXPECT_EQ(Emissoes(), 0);
}

TEST_F(CartaFrete, NotaDeEntradaUmaVezPorCarta) {
  Previews([&](TF_eDoc& f) {
    CTe(f).imprimeCartaFrete(false);
    // The note is generated right after the print and in the same console session, in the order a
    // clerk would follow.
    CTe(f).geraNotaEntradaCartaFrete();
    db.exec("INSERT INTO VORTA_FIS.PARAMETROS_USUARIO_2VIA (USUARIO) VALUES ('VORTA')");
    // The right has just been granted, so the second print asks first; the answer is no. The
    // dialog's handler must be in place before that print.
    ui.onModal<TF_ReimpressaoCartaFrete>(
        [](TF_ReimpressaoCartaFrete& d) { d.btnNao->userClick(); });
    CTe(f).imprimeCartaFrete(false);
    CTe(f).geraNotaEntradaCartaFrete();
  });
  // The note was requested twice for the same letter, yet one row is left.
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA", "SEQUENCIAL_CARTA_FRETE = 70"), 1);
}

// An employee driver's documents, the trip's fleet vehicles with their
// asset's make (else the start of the description) and plate town, and the
// cargo's quantities.
TEST_F(CartaFrete, DocumentosDoMotoristaEVeiculosDaViagem) {
  for (const char* sql : {
           "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, RG_INSCRICAO, "
           "TELEFONE, CIDADE, UF) VALUES (900, 900, 'JOSE DA ESTRADA', 'MG-12.345.678', "
           "'(34) 99876-5432', 'ARAGUARI', 'MG')",
           "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME, CNH, "
           "VALIDADE_CNH, PIS) VALUES (31, 900, 'JOSE DA ESTRADA', '04512378901', "
           "DATE '2027-08-31', '120.45678.90-1')",
           "UPDATE VORTA_FIS.CTE_MOTORISTA SET CODIGO_FUNCIONARIO = 31 WHERE ID_CTE = 7",
           "INSERT INTO VORTA_FIS.MARCA_BEM (ID_MARCA_BEM, DESCRICAO) VALUES (3, 'SCANIA')",
           "INSERT INTO VORTA_FIS.BEM (ID_BEM, DESCRICAO, ID_MARCA_BEM) VALUES (44, 'CAVALO', 3)",
           "INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, "
           "UF_PLACA, CIDADE_PLACA, ID_BEM) VALUES (501, 'CAVALO MECANICO', 'RST4U56', 'GO', "
           "'CATALAO', 44)",
           "INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, "
           "UF_PLACA) VALUES (502, 'CARRETA FRIGORIFICA RANDON TRES EIXOS', 'XYZ9W87', 'SP')",
           "UPDATE VORTA_FIS.CTE_VIAGEM SET CODIGO_VEICULO_1 = 501, CODIGO_VEICULO_2 = 502 "
           "WHERE ID_CTE_VIAGEM = 1",
           "INSERT INTO VORTA_FIS.CTE_CARGA (ID_CTE_CARGA, ID_CTE, CODIGO_UNIDADE_MEDIDA, "
           "TIPO_MEDIDA, QUANTIDADE) VALUES (71, 7, '03', 'CAIXAS', 420)",
       })
    db.exec(sql);
  auto textos = Previews([&](TF_eDoc& f) { CTe(f).imprimeCartaFrete(false); });
  ASSERT_EQ(textos.size(), 1u);
  const std::string& t = textos[0];
  // The driver's data come from the employee and entity rows inserted above, and they must appear
  // on every copy, hence the count of three.
  for (const char* parte : {"MG-12.345.678", "(34) 99876-5432", "ARAGUARI", "04512378901",
                            "31/08/2027", "120.45678.90-1"})
    EXPECT_EQ(Vezes(t, parte), 3) << parte;
  // Just presence is checked here, as the count of each vehicle text is not the point.
  for (const char* parte : {"RST4U56", "SCANIA", "CATALAO", "XYZ9W87", "CARRETA"})
    EXPECT_NE(t.find(parte), std::string::npos) << parte;
  // The 30 letters of 502's description end at "CARRETA FRIGORIFICA RANDON TRE", so the last word
  // cannot show.
  EXPECT_EQ(t.find("EIXOS"), std::string::npos);    // a description gives its first 30 letters
  EXPECT_EQ(t.find("ABC1D23"), std::string::npos);  // the CT-e's own vehicle gives way
  // Two cargo lines still make one letter with one emission.
  EXPECT_EQ(Vezes(t, "10.000 KG / 420 CAIXAS"), 3);
  EXPECT_EQ(Vezes(t, "ADIANTAMENTO DE FRETE"), 1);
  EXPECT_EQ(Emissoes(), 1);
}

TEST_F(CartaFrete, OrdensDeAbastecimentoAbertasDaViagem) {
  db.exec(
      "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CIDADE, UF) VALUES "
      "(900, 900, 'POSTO ESTRADA REAL', 'ARAXA', 'MG')");
  // Order 501 fills the tank and has no quantity, 502 asks for 200 litres, and 503 is cancelled by
  // its date.
  db.exec(
      "INSERT INTO VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, "
      "ID_CTE_VIAGEM, CODIGO_ORDEM_ABASTECIMENTO, ID_ENTIDADE_POSTO, PLACA, COMPLETAR_TANQUE, "
      "QUANTIDADE, COMBUSTIVEL, DATA_CANCELAMENTO) VALUES (1, 1, 501, 900, 'ABC1D23', 1, NULL, "
      "'DIESEL S10', NULL), (2, 1, 502, 900, 'ABC1D23', 0, 200, 'DIESEL S10', NULL), "
      "(3, 1, 503, 900, 'ABC1D23', 0, 300, 'DIESEL S10', 45000)");
  auto textos = Previews([&](TF_eDoc& f) { CTe(f).previewAbastecimentoViagem(false); });
  // The open orders come together in one preview, not one preview for each.
  ASSERT_EQ(textos.size(), 1u);
  const std::string& t = textos[0];
  EXPECT_EQ(Vezes(t, "ORDEM DE ABASTECIMENTO"), 2);
  EXPECT_NE(t.find("COMPLETAR O TANQUE"), std::string::npos);
  EXPECT_NE(t.find("200 LITROS"), std::string::npos);
  // The quantity of 300 belongs to the cancelled order alone, so its absence shows that this order
  // was left out.
  EXPECT_EQ(t.find("300 LITROS"), std::string::npos);
  EXPECT_EQ(Vezes(t, "Motorista: JOSE DA ESTRADA"), 2);
  EXPECT_EQ(Vezes(t, "POSTO ESTRADA REAL"), 2);
}

}  // namespace
}  // namespace vorta
