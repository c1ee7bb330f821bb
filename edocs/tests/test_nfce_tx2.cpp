// The coupon's document text, as the manager reads it.
#include <gtest/gtest.h>

#include <algorithm>

#include "edocs/tests/NFCeTest.h"

namespace vorta {
namespace {

// Tests the text alone: nothing here is sent, so each check reads the lines directly as montarNFCe
// leaves them.
class NFCeTX2 : public NFCeTest {
 protected:
  // Id and type have to be set before the call, since montarNFCe reads the coupon and picks the
  // layout by them. The type is passed separately from the coupon's TIPO_NOTA column, and a test
  // for an NF-e sets both.
  std::vector<std::string> Texto(int id = 500, TTipoEnvioNFCe tipo = TTipoEnvioNFCe::teNFCE) {
    TNFCe documento;
    documento.id_NFCe = id;
    documento.TipoEnvio = tipo;
    nfce->montarNFCe(documento, fita);
    return documento.NFCe;
  }
  static bool Tem(const std::vector<std::string>& texto, const std::string& linha) {
    return std::find(texto.begin(), texto.end(), linha) != texto.end();
  }
  // Finds a field whatever its value, which is what the checks for absence need. The equals sign
  // is part of the prefix, so a shorter name such as VFCP_W04 does not match VFCP_W04H.
  static bool TemCampo(const std::vector<std::string>& texto, const std::string& nome) {
    return std::any_of(texto.begin(), texto.end(),
                       [&](const std::string& l) { return l.rfind(nome + "=", 0) == 0; });
  }
};

TEST_F(NFCeTX2, CupomDeClienteIdentificadoComDinheiroETrocoECartaoNoTEF) {
  // The figures depend on each other. Items of 100.00 and 20.00 give VPROD 120.00, and the
  // discount of 2.00 leaves VNF 118.00. Cash of 82.00 plus 38.00 on the card, less 2.00 of change,
  // is again 118.00. The approximate taxes are 25.30 + 4.10 = 29.40. CUF, CNF and CDV repeat parts
  // of the key in ID_A03: 31, 00000001 and the last digit 9. Change one number in the shared
  // coupon and its partners here must follow.
  const std::vector<std::string> esperado = {
      "INCLUIR", "ID_A03=NFCE31240311222333000181650010000001231000000019", "VERSAO_A02=4.00",
      "CUF_B02=31", "CNF_B03=00000001", "NATOP_B04=5102 VENDA DE MERCADORIA", "MOD_B06=65",
      "SERIE_B07=1", "NNF_B08=123", "DHEMI_B09=2024-03-15T10:00:00-03:00", "TPNF_B11=1",
      "IDDEST_B11A=1", "CMUNFG_B12=3170107", "TPIMP_B21=4", "TPEMIS_B22=1", "CDV_B23=9",
      "TPAMB_B24=1", "FINNFE_B25=1", "INDFINAL_B25A=1", "INDPRES_B25B=1", "PROCEMI_B26=0",
      "VERPROC_B27=000", "CNPJ_C02=11222333000181", "XNOME_C03=FRIGORIFICO MODELO LTDA",
      "XFANT_C04=FRIGORIFICO MODELO", "XLGR_C06=RODOVIA BR 050 KM 10", "NRO_C07=SN",
      "XBAIRRO_C09=DISTRITO INDUSTRIAL", "CMUN_C10=3170107", "XMUN_C11=Uberaba", "UF_C12=MG",
      "CEP_C13=38000000", "CPAIS_C14=1058", "XPAIS_C15=BRASIL", "FONE_C16=03433330000",
      "IE_C17=123456789", "CRT_C21=3", "CPF_E03=12345678909", "XNOME_E04=JOSE DA SILVA",
      "XLGR_E06=RUA DAS FLORES", "NRO_E07=S/N", "XBAIRRO_E09=CENTRO", "CMUN_E10=3550308",
      "XMUN_E11=Sao Paulo", "UF_E12=SP", "CEP_E13=01001000", "CPAIS_E14=1058", "XPAIS_E15=BRASIL",
      "FONE_E16=11988887777", "INDIEDEST_E16A=9", "INFCPL_Z03=VOLTE SEMPRE", "VICMSDESON_W04A=0.00",
      "VFCP_W04H=0.00", "CNPJ_ZD02=99888777000166", "XCONTATO_ZD04=SUPORTE",
      "EMAIL_ZD05=suporte@sistemas.com.br", "FONE_ZD06=3432220000",
      // totals
      "VBC_W03=100.00", "VICMS_W04=12.00", "VBCST_W05=0.00", "VST_W06=0.00", "VFCPST_W06A=0.00",
      "VFCPSTRET_W06B=0.00", "VFCP_W04H=0.00", "VPROD_W07=120.00", "VII_W11=0.00", "VIPI_W12=0.00",
      "VIPIDEVOL_W12A=0", "VPIS_W13=1.65", "VCOFINS_W14=7.60", "VOUTRO_W15=0.00", "VDESC_W10=2.00",
      "VNF_W16=118.00", "VTOTTRIB_W16A=29.40", "VICMSDESON_W04A=0.00", "VFRETE_W08=0.00",
      "VSEG_W09=0.00", "MODFRETE_X02=9",
      // a taxed item
      "INCLUIRITEM", "NITEM_H02=1", "CEAN_I03=7891000100103", "CPROD_I02=9",
      "XPROD_I04=PICANHA BOVINA", "NCM_I05=02013000", "CEST_I05C=1708400", "CFOP_I08=5102",
      "UCOM_I09=KG", "QCOM_I10=2.5000", "VUNCOM_I10A=40.00", "VPROD_I11=100.00",
      "CEANTRIB_I12=7891000100103", "UTRIB_I13=KG", "QTRIB_I14=2.5000", "VUNTRIB_I14A=40.00",
      "INDTOT_I17B=1", "VTOTTRIB_M02=25.30", "ORIG_N11=0", "CST_N12=00", "MODBC_N13=0",
      "VBC_N15=100.00", "PICMS_N16=12.00", "VICMS_N17=12.00", "CST_Q06=01", "VBC_Q07=100.00",
      "PPIS_Q08=1.65", "VPIS_Q09=1.65", "CST_S06=01", "VBC_S07=100.00", "PCOFINS_S08=7.60",
      "VCOFINS_S11=7.60", "SALVARITEM",
      // an exempt item of origin 9, with a discount
      "INCLUIRITEM", "NITEM_H02=2", "CPROD_I02=10", "XPROD_I04=LINGUICA TOSCANA",
      "NCM_I05=16010000", "CFOP_I08=5405", "UCOM_I09=KG", "QCOM_I10=1.0000", "VUNCOM_I10A=20.00",
      "VPROD_I11=20.00", "UTRIB_I13=KG", "QTRIB_I14=1.0000", "VUNTRIB_I14A=20.00", "VDESC_I17=2.00",
      "INDTOT_I17B=1", "VTOTTRIB_M02=4.10", "ORIG_N11=0", "CST_N12=40", "CST_Q06=07", "CST_S06=07",
      "SALVARITEM",
      // cash with its change, then the card paid at the terminal
      "INCLUIRPARTE=YA", "TPAG_YA02=01", "VPAG_YA03=82.00", "VTROCO_YA09=2.00", "SALVARPARTE=YA",
      "INCLUIRPARTE=YA", "TPAG_YA02=03", "VPAG_YA03=38.00", "TPINTEGRA_YA04A=1", "TBAND_YA06=01",
      "CAUT_YA07=123456", "SALVARPARTE=YA", "Impressora=CAIXA 1",
      "EmailDestinatario=jose@cliente.com.br", "Assunto= Você recebeu uma NFC-e!",
      "Texto=Segue em anexo o XML e o PDF da NFC-e", "AnexaPDF=1", "SALVAR"};
  // The whole list is compared, so order and repetition count: VFCP_W04H and VICMSDESON_W04A are
  // expected twice, once before the totals and once within them.
  EXPECT_EQ(Texto(), esperado);
}

// The coupon's time carries the offset of the company's state.
TEST_F(NFCeTX2, AHoraDeEmissaoLevaOFusoDoEstadoDaEmpresa) {
  for (const Fuso& fuso : kFusos) {
    // Names the state in any failure of this pass, since the line checked looks alike for each.
    SCOPED_TRACE(fuso.doEstado);
    FusoDaEmpresa(fuso.doEstado);
    // The clock time stays 10:00:00 in every case; only the suffix changes, so the stored hour is
    // taken as local and is not converted.
    EXPECT_TRUE(Tem(Texto(), std::string("DHEMI_B09=2024-03-15T10:00:00") + fuso.escrito));
  }
}

TEST_F(NFCeTX2, ConsumidorNaoIdentificadoNaoTemDestinatario) {
  // An all-zero CPF stands for a consumer who gave none.
  ColunaCupom(500, "CPF", "'00000000000'");
  const auto texto = Texto();
  // Name, address and telephone have to go along with the tax id, although the customer's data is
  // still in the database. Only the contributor indicator remains.
  for (const char* campo : {"CPF_E03", "CNPJ_E02", "XNOME_E04", "XLGR_E06", "NRO_E07", "CMUN_E10",
                            "UF_E12", "CPAIS_E14", "XPAIS_E15", "FONE_E16"})
    EXPECT_FALSE(TemCampo(texto, campo)) << campo;
  EXPECT_TRUE(Tem(texto, "INDIEDEST_E16A=9"));
}

TEST_F(NFCeTX2, Versao310PagaSemTrocoEEscreveOTrocoDepoisDeSalvar) {
  // NFC-e and NF-e keep their layout versions in separate columns; both are changed here and then
  // loaded again through the parameters.
  db.exec("UPDATE VORTA_PDV.PARAMETROS SET VERSAO_XML_NFCE = '3.10', VERSAO_XML = '3.10'");
  nfce->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 1, TOrigemEnvio_Log::oePDV);
  const auto texto = Texto();
  // The cash given was 82.00 and the change 2.00, so this layout receives the net 80.00.
  EXPECT_TRUE(Tem(texto, "VPAG_YA03=80.00"));
  EXPECT_FALSE(TemCampo(texto, "VTROCO_YA09"));
  EXPECT_TRUE(Tem(texto, "INDPAG_B05=1"));
  EXPECT_FALSE(TemCampo(texto, "VFCP_W04H"));
  // The size is unsigned, so on a shorter list size() - 2 would wrap round to a huge index; the
  // assertion stops the test before that.
  ASSERT_GE(texto.size(), 2u);
  EXPECT_EQ(texto[texto.size() - 2], "SALVAR");
  EXPECT_EQ(texto.back(), "VALORTROCO=2.00");
}

TEST_F(NFCeTX2, BandeiraDoCartaoPelaDescricaoDaOperadora) {
  struct Caso {
    const char* descricao;
    const char* bandeira;
  };
  // The order in which names are tried matters. A description with both MASTERCARD and VISA gives
  // 01, and HIPERCARD must win over HIPER, which it contains, or it would come out as 17. A name
  // that matches none, such as BANRI, gives 99.
  for (const Caso& c : {Caso{"MASTERCARD E VISA", "01"}, Caso{"REDE MASTERCARD", "02"},
                        Caso{"HIPERCARD", "07"}, Caso{"HIPER", "17"}, Caso{"BANRI", "99"}}) {
    // The update has no condition, so whichever operator the coupon's card refers to gets the new
    // description.
    db.exec("UPDATE VORTA_PDV.CARTAO_OPERADORA SET DESCRICAO = :D", {{"D", Variant(c.descricao)}});
    EXPECT_TRUE(Tem(Texto(), std::string("TBAND_YA06=") + c.bandeira)) << c.descricao;
  }
}

TEST_F(NFCeTX2, CartaoCanceladoNoTEFNaoEntraNoPagamento) {
  // A 'CNC' operation tied to receipt 5002, the card payment, is enough to drop that payment from
  // the text; the receipt row itself is not touched.
  db.exec(
      "INSERT INTO VORTA_PDV.TEF_OPERACAO (ID_TEF_OPERACAO, ID_CUPOM_RECEBIMENTO, TEF_TIPO) "
      "VALUES (9999, 5002, 'CNC')");
  EXPECT_FALSE(TemCampo(Texto(), "TBAND_YA06"));
}

TEST_F(NFCeTX2, NFeDoCupomSemPagamentosNaVersao310) {
  // Only the NF-e's version column is changed, because a coupon sent as NF-e follows that one.
  db.exec("UPDATE VORTA_PDV.PARAMETROS SET VERSAO_XML = '3.10'");
  ColunaCupom(500, "TIPO_NOTA", "'NFE'");
  ColunaCupom(500, "NUMERO_DOCUMENTO", "77");
  ColunaCupom(500, "SERIE_NFE", "'2'");
  nfce->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 1, TOrigemEnvio_Log::oePDV);
  const auto texto = Texto(500, TTipoEnvioNFCe::TeNFE);
  EXPECT_TRUE(Tem(texto, "ID_A03=NFE31240311222333000181650010000001231000000019"));
  EXPECT_TRUE(Tem(texto, "TPIMP_B21=1"));
  // Number and series come from the NF-e columns, 77 and 2 in place of the coupon's 123 and 1,
  // while the identifier above is still built from the coupon's key.
  EXPECT_TRUE(Tem(texto, "NNF_B08=77"));
  EXPECT_TRUE(Tem(texto, "SERIE_B07=2"));
  // This layout of the NF-e lists no payments, and the sale point's printer belongs to the NFC-e
  // only.
  EXPECT_FALSE(Tem(texto, "INCLUIRPARTE=YA"));
  EXPECT_FALSE(TemCampo(texto, "Impressora"));
  EXPECT_TRUE(Tem(texto, "Assunto= Você recebeu uma NF-e!"));
}

TEST_F(NFCeTX2, HomologacaoMarcaDestinatarioEPrimeiroItem) {
  // The parameters are not loaded again after this change: montarNFCe picks up the environment by
  // itself.
  db.exec("UPDATE VORTA_PDV.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFCE = 2");
  const auto texto = Texto();
  EXPECT_TRUE(Tem(texto, "XNOME_E04=NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
  EXPECT_TRUE(
      Tem(texto, "XPROD_I04=NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
  // Only the first item takes the test notice; later ones keep their own description.
  EXPECT_TRUE(Tem(texto, "XPROD_I04=LINGUICA TOSCANA"));
}

// The intermediary goes out only once the technical note is in force; the
// card's CNPJ is then the intermediary's.
TEST_F(NFCeTX2, IntermediadorDaCategoriaComANotaTecnicaVigente) {
  db.exec(
      "INSERT INTO VORTA_PDV.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, "
      "UTILIZA_INTERMEDIADOR, CNPJ_INTERMEDIADOR, IDENTIFICACAO_PERFIL) VALUES (4, 'MARKETPLACE', "
      "1, '44555666000177', 'LOJA-77')");
  ColunaCupom(500, "SEQUENCIAL_CATEGORIA_PEDIDO", "4");
  // The category already asks for an intermediary, so its absence here is due to the missing entry
  // for the technical note alone.
  EXPECT_FALSE(TemCampo(Texto(), "INDINTERMED_B25C"));

  // Both versions of the note are entered with a date 30 days before kInicio, so they are in force
  // on the coupon's day.
  for (const char* versao : {"1.00", "1.10"})
    db.exec(
        "INSERT INTO VORTA_NFE.VIGENCIA_NOTA_TECNICA (CODIGO, VERSAO, MODELO, AMBIENTE, "
        "DATA_VIGENCIA) VALUES ('2020.006', :V, '65', 'H', :D)",
        {{"V", Variant(versao)}, {"D", Variant(TDateTime(kInicio - 30))}});
  const auto texto = Texto();
  EXPECT_TRUE(Tem(texto, "INDINTERMED_B25C=1"));
  EXPECT_TRUE(Tem(texto, "CNPJ_YA05=44555666000177"));
  const std::vector<std::string> yb = {"INCLUIRPARTE=YB", "CNPJ_YB02=44555666000177",
                                       "IDCADINTTRAN_YB03=LOJA-77", "SALVARPARTE=YB"};
  // The search needs the four lines next to each other and in this order; finding them scattered
  // through the text would not make a valid group.
  EXPECT_NE(std::search(texto.begin(), texto.end(), yb.begin(), yb.end()), texto.end());

  // An NF-e in a layout without the presence indicator names no intermediary.
  db.exec("UPDATE VORTA_PDV.PARAMETROS SET VERSAO_XML = '2.00'");
  nfce->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 1, TOrigemEnvio_Log::oePDV);
  const auto nfe = Texto(500, TTipoEnvioNFCe::TeNFE);
  EXPECT_FALSE(TemCampo(nfe, "INDPRES_B25B"));
  EXPECT_FALSE(TemCampo(nfe, "INDINTERMED_B25C"));
}

// Delivered to a rural property, the recipient's address, town and tax id
// are the property's; town names are written in initial capitals.
TEST_F(NFCeTX2, EntregaNaPropriedadeRuralLevaEnderecoECnpjDaPropriedade) {
  // The accented letter is the point: lowering only plain ASCII letters would give "SÃo Paulo".
  db.exec("UPDATE VORTA_PDV.CIDADE SET NOME = 'SÃO PAULO' WHERE ID_CIDADE = 2");
  EXPECT_TRUE(Tem(Texto(), "XMUN_E11=São Paulo"));

  // Only address, town, telephone and tax id change hands. The name stays the customer's, and the
  // letter after an apostrophe is a capital too, as in D'Oeste.
  EntregaNaPropriedadeRural(500);
  const auto texto = Texto();
  for (const char* linha :
       {"CNPJ_E02=12345678000195", "XNOME_E04=JOSE DA SILVA", "XLGR_E06=ESTRADA VICINAL KM 4",
        "NRO_E07=S/N", "XBAIRRO_E09=ZONA RURAL", "CMUN_E10=3547205", "XMUN_E11=Santa Rita D'Oeste",
        "UF_E12=SP", "CEP_E13=15780000", "FONE_E16=01734567890"})
    EXPECT_TRUE(Tem(texto, linha)) << linha;
  // A recipient has one tax id: the property's CNPJ replaces the customer's CPF and is not added
  // to it.
  EXPECT_FALSE(TemCampo(texto, "CPF_E03"));

  // Without a tax id of its own the property keeps the customer's CPF.
  db.exec("UPDATE VORTA_PEC.PROPRIEDADE_RURAL SET CNPJ_PROPRIEDADE = NULL");
  // The fallback concerns the tax id alone; the address is still the property's.
  const auto semCnpj = Texto();
  EXPECT_TRUE(Tem(semCnpj, "CPF_E03=12345678909"));
  EXPECT_FALSE(TemCampo(semCnpj, "CNPJ_E02"));
  EXPECT_TRUE(Tem(semCnpj, "XLGR_E06=ESTRADA VICINAL KM 4"));
}

// As an NF-e the recipient's registration and contributor indicator follow
// the registration (the coupon's, else the customer's) and the kind of
// customer; an NFC-e carries neither.
TEST_F(NFCeTX2, InscricaoEIndicadorDoDestinatarioNaNFeDoCupom) {
  ColunaCupom(500, "TIPO_NOTA", "'NFE'");
  // The link to an ENTIDADE row gives the loop a place to set the non-contributor flag. The
  // registration is stored with dots, while the text must carry digits only.
  db.exec("UPDATE VORTA_PDV.CLIENTE SET ID_ENTIDADE = 70, INSCRICAO_ESTADUAL = '111.222.333'");
  struct Caso {
    const char* cpf;
    // An SQL literal with its own quotes, or nullptr, which the loop writes as NULL so that the
    // customer's registration is used.
    const char* ieCupom;
    int naoContribuinte;
    const char* ie;  // nullptr: no IE_E17 line
    const char* indicador;
  } casos[] = {
      {"11222333000181", nullptr, 0, "111222333", "1"},
      {"11222333000181", "'444.555'", 0, "444555", "1"},
      {"11222333000181", "'ISENTO'", 0, nullptr, "2"},
      {"11222333000181", nullptr, 1, "111222333", "9"},
      {"12345678909", nullptr, 0, "111222333", "9"},
  };
  // A CNPJ with a registration is a contributor, 1. ISENTO gives 2 and no registration line. The
  // non-contributor flag gives 9 but keeps the line, and so does a CPF, even without the flag.
  // Both columns and the flag are rewritten on each pass, so no case inherits from the one before.
  for (const Caso& c : casos) {
    ColunaCupom(500, "CPF", std::string("'") + c.cpf + "'");
    ColunaCupom(500, "INSCRICAO_ESTADUAL", c.ieCupom ? c.ieCupom : "NULL");
    db.exec("UPDATE VORTA_PDV.ENTIDADE SET NAO_CONTRIBUINTE_ICMS = :N",
            {{"N", Variant(c.naoContribuinte)}});
    const auto texto = Texto(500, TTipoEnvioNFCe::TeNFE);
    const std::string caso = std::string(c.cpf) + " " + (c.ieCupom ? c.ieCupom : "-");
    if (c.ie)
      EXPECT_TRUE(Tem(texto, std::string("IE_E17=") + c.ie)) << caso;
    else
      EXPECT_FALSE(TemCampo(texto, "IE_E17")) << caso;
    EXPECT_TRUE(Tem(texto, std::string("INDIEDEST_E16A=") + c.indicador)) << caso;
  }
  // The coupon is still marked 'NFE' in the database, so it is the type of sending that keeps the
  // registration out.
  EXPECT_FALSE(TemCampo(Texto(), "IE_E17"));
}

// The reduced base, the substitution group and the IPI group of an item; the
// IPI group only when the coupon is an NF-e.
TEST_F(NFCeTX2, ItemComBaseReduzidaSubstituicaoEIPI) {
  // The figures fit together: 150.00 at the item's rate of 12% is 18.00, and less the 12.00 of its
  // own ICMS that leaves the 6.00 of substitution. Only item 5001 is changed, so the second item
  // serves as the control.
  db.exec(
      "UPDATE VORTA_PDV.CUPOM_ITEM SET ICMS_CST = '070', ICMS_ALIQUOTA_REDUCAO = 33.33, "
      "ICMS_MODALIDADE = 4, ICMS_ST_BASE_CALCULO = 150, ICMS_ST_VALOR = 6, IPI_CST = '50', "
      "IPI_BASE_CALCULO = 100, IPI_ALIQUOTA = 5, IPI_VALOR = 5 WHERE ID_CUPOM_ITEM = 5001");
  const std::vector<std::string> st = {"PREDBC_N14=33.33", "MODBCST_N18=4", "VBCST_N21=150.00",
                                       "PICMSST_N22=12.00", "VICMSST_N23=6.00"};
  const auto nfceTexto = Texto();
  for (const auto& linha : st) EXPECT_TRUE(Tem(nfceTexto, linha)) << linha;
  EXPECT_FALSE(TemCampo(nfceTexto, "CENQ_O06"));
  // No added-value margin was given, and the field is then left out instead of being written as
  // zero.
  EXPECT_FALSE(TemCampo(nfceTexto, "PMVAST_N19"));

  ColunaCupom(500, "TIPO_NOTA", "'NFE'");
  const auto nfe = Texto(500, TTipoEnvioNFCe::TeNFE);
  for (const char* linha :
       {"CENQ_O06=999", "CST_O09=50", "VBC_O10=100.00", "PIPI_O13=5.00", "VIPI_O14=5.00"})
    EXPECT_TRUE(Tem(nfe, linha)) << linha;
  // The second item, without IPI, names the framing code only.
  EXPECT_EQ(std::count(nfe.begin(), nfe.end(), "CENQ_O06=999"), 2);
  // Counts by prefix, so an IPI group on the second item would be noticed whatever its code.
  EXPECT_EQ(std::count_if(nfe.begin(), nfe.end(),
                          [](const std::string& l) { return l.rfind("CST_O09=", 0) == 0; }),
            1);
}

}  // namespace
}  // namespace vorta
