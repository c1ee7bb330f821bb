// An NF-e written as the document manager's TX2 text.
#include "edocs/nfe/NFeTX2.h"
#include "edocs/tests/EdocsTest.h"
#include "frame/RotinasBD.h"
#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

class TextoNFe : public EdocsTest {
 protected:
  // The note's TX2 text after its key is written in the normal emission form.
  std::vector<std::string> Texto(int id) {
    db.exec("BEGIN VORTA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(:ID, 1, NULL); END;",
            {{"ID", Variant(id)}});
    if (!F_eDoc) F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
    TNFeTX2 tx2(*F_eDoc);
    TNFe nota;
    nota.id_nota = id;
    tx2.montarNFe(nota);
    EXPECT_EQ(nota.chave_acesso, Chave(id));
    return nota.NFe;
  }
  static bool Tem(const std::vector<std::string>& linhas, const std::string& linha) {
    return std::find(linhas.begin(), linhas.end(), linha) != linhas.end();
  }
};

TEST_F(TextoNFe, AnInvoicedNoteIsWrittenFieldByField) {
  std::vector<int> notas = Fatura(1);
  db.exec(
      "INSERT INTO VORTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
      "VALUES (2, 101, 'FA', 'cte@rapidos.com.br')");
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL_AUTORIZA_XML (ID_NOTA_FISCAL, ID_ENTIDADE) VALUES "
      "(:ID, 101)",
      {{"ID", Variant(notas[0])}});
  db.exec(
      "UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET CODIGO_SITUACAO_TRIBUTARIA = '000', "
      "ALIQUOTA_ICMS = 12, CODIGO_NATUREZA_OPERACAO = 6101");
  // The technical responsible's hash is sent once its technical note is in force.
  ParametroNFe("ENVIA_HASH_RESP_TECNICO", "1");
  ParametroNFe("ID_CSRT_RESP_TECNICO", "'01'");
  ParametroNFe("CSRT_RESP_TECNICO", "'G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO'");
  ParametroNFe("CNPJ_RESP_TECNICO", "'99888777000166'");
  ParametroNFe("CONTATO_RESP_TECNICO", "'Suporte Vorta'");
  db.exec(
      "INSERT INTO VORTA_NFE.VIGENCIA_NOTA_TECNICA (CODIGO, VERSAO, MODELO, AMBIENTE, "
      "DATA_VIGENCIA) VALUES ('2020.005', '1.20', '55', 'P', 44348)");

  const std::vector<std::string> esperado = {
      "INCLUIR",
      "versao_A02=4.00",
      "ID_A03=NFe31240311222333000181550010000000011000000016",
      "cUF_B02=31",
      "cNF_B03=00000001",
      "natOp_B04=VENDA DE MERCADORIA",
      "mod_B06=55",
      "serie_B07=1",
      "nNF_B08=1",
      "dhEmi_B09=2024-03-15T00:00:00-03:00",
      "dhSaiEnt_B10=2024-03-15T00:00:00-03:00",
      "tpNF_B11=1",
      "cMunFG_B12=3170107",
      "tpImp_B21=1",
      "tpEmis_B22=1",
      "cDV_B23=6",
      "tpAmb_B24=2",
      "finNFe_B25=1",
      "indFinal_B25a=0",
      "indPres_B25b=9",
      "procEmi_B26=0",
      "verProc_B27=Vorta",
      "CNPJ_C02=11222333000181",
      "xNome_C03=FRIGORIFICO MODELO LTDA",
      "xFant_C04=FRIGORIFICO MODELO",
      "xLgr_C06=RODOVIA BR 050 KM 10",
      "nro_C07=S/N",
      "xBairro_C09=DISTRITO INDUSTRIAL",
      "cMun_C10=3170107",
      "xMun_C11=UBERABA",
      "UF_C12=MG",
      "CEP_C13=38000000",
      "cPais_C14=1058",
      "xPais_C15=BRASIL",
      "fone_C16=3433330000",
      "IE_C17=123456789",
      "CRT_C21=3",
      "CNPJ_E02=33444555000181",
      "xNome_E04=NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL",
      "indIEDest_E16a=1",
      "xLgr_E06=RUA DAS CARNES",
      "nro_E07=45",
      "xBairro_E09=CENTRO",
      "cMun_E10=3550308",
      "xMun_E11=SAO PAULO",
      "UF_E12=SP",
      "CEP_E13=01001000",
      "cPais_E14=1058",
      "xPais_E15=BRASIL",
      "fone_E16=1144445555",
      "IE_E17=111222333444",
      "vBC_W03=250.00",
      "vICMS_W04=30.00",
      "vICMSDeson_W04a=0.00",
      "vBCST_W05=0.00",
      "vST_W06=0.00",
      "vFCPST_W06a=0.00",
      "vFCPSTRet_W06b=0.00",
      "vProd_W07=250.00",
      "vFrete_W08=0.00",
      "vSeg_W09=0.00",
      "vDesc_W10=0.00",
      "vII_W11=0.00",
      "vIPI_W12=0.00",
      "vIPIDevol_W12a=0.00",
      "vPIS_W13=0.00",
      "vCOFINS_W14=0.00",
      "vOutro_W15=0.00",
      "vNF_W16=250.00",
      "vTotTrib_W16a=0.00",
      "modFrete_X02=0",
      "CNPJ_X04=55555555000155",
      "xNome_X06=TRANSPORTES RAPIDOS",
      "IE_X07=999888",
      "xEnder_X08=AV DO TRANSPORTE 1",
      "xMun_X09=UBERABA",
      "UF_X10=MG",
      "placa_X19=ABC1D23",
      "UF_X20=MG",
      "pesoL_X31=10.000",
      "pesoB_X32=10.000",
      "nLacre_X34=L-77",
      "idDest_B11a=2",
      "vFCP_W04h=0.00",
      "CNPJ_ZD02=99888777000166",
      "XCONTATO_ZD04=Suporte Vorta",
      "idCSRT_ZD08=01",
      "hashCSRT_ZD09=CoHjJN0cGmIPfV45Dxgbo9AVGeE=",
      "INCLUIRCOBRANCA",
      "nFat_Y03=1",
      "vOrig_Y04=250.00",
      "vDesc_Y05=0.00",
      "vLiq_Y06=250.00",
      "SALVARCOBRANCA",
      "INCLUIRCOBRANCA",
      "nDup_Y08=001",
      "dVenc_Y09=2024-03-15",
      "vDup_Y10=250.00",
      "SALVARCOBRANCA",
      "INCLUIRPARTE=AUTXML",
      "CNPJ_GA02=55555555000155",
      "SALVARPARTE=AUTXML",
      "INCLUIRITEM",
      "nItem_H02=1",
      "cProd_I02=9",
      "cEAN_I03=7891234567895",
      "xProd_I04=CARNE BOVINA DESOSSADA CONGELADA",
      "NCM_I05=02023000",
      "CFOP_I08=6101",
      "uCom_I09=KG",
      "qCom_I10=10.0000",
      "vUnCom_I10a=25.0000",
      "vProd_I11=250.00",
      "cEANTrib_I12=7891234567895",
      "uTrib_I13=KG",
      "qTrib_I14=10.0000",
      "vUnTrib_I14a=25.0000",
      "indTot_I17b=1",
      "orig_N11=0",
      "CST_N12=00",
      "modBC_N13=3",
      "vBC_N15=250.00",
      "pICMS_N16=12.0000",
      "vICMS_N17=30.00",
      "xPED_I30=PC-101",
      "SALVARITEM",
      "INCLUIRPARTE=YA",
      "TPAG_YA02=15",
      "VPAG_YA03=250.00",
      "SALVARPARTE=YA",
      "EmailDestinatario=fiscal@boibom.com.br",
      "EmailCCo=cte@rapidos.com.br",
      "Assunto=NOTA FISCAL ELETRÔNICA : 1",
      "Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ",
      "AnexaPDF=1",
      "SALVAR",
  };
  EXPECT_EQ(Texto(notas[0]), esperado);
  std::string guardado;
  for (const std::string& linha : esperado) guardado += linha + "\r\n";
  EXPECT_EQ(Coluna(notas[0], "ARQUIVO_TX2").AsString(), guardado);
}

TEST_F(TextoNFe, ARowWritesItsNonNullColumnsButTheKey) {
  struct Caso {
    std::string sql;
    std::vector<std::string> linhas;
  } casos[] = {
      {"SELECT ' a  b ' \"xA_A1\", NULL \"xB_B1\", 'linha 1' || CHR(13) || CHR(10) || "
       "' linha 2 ' \"xC_C1\", 7 CHAVE FROM DUAL",
       {"xA_A1=a  b", "xC_C1=linha 1 linha 2"}},
      {"SELECT 'a' \"xA_A1\", NULL CHAVE FROM DUAL", {"xA_A1=a"}},
      {"SELECT 'a' \"xA_A1\" FROM DUAL", {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.sql);
    Owned<TQuery> q = AbreQuery(caso.sql);
    std::vector<std::string> linhas;
    TNFeTX2::escreverTagsTX2(linhas, *q);
    EXPECT_EQ(linhas, caso.linhas);
  }
}

TEST_F(TextoNFe, EmailLinesFollowTheAddressesFound) {
  std::vector<int> notas = Fatura(1);
  struct Caso {
    bool destinatario, transportadora;
    std::vector<std::string> linhas;
  } casos[] = {
      {true, true, {"EmailDestinatario=fiscal@boibom.com.br", "EmailCCo=cte@rapidos.com.br"}},
      {false, true, {"EmailDestinatario=cte@rapidos.com.br"}},
      {true, false, {"EmailDestinatario=fiscal@boibom.com.br"}},
      {false, false, {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.destinatario) + std::to_string(caso.transportadora));
    db.exec("DELETE FROM VORTA_VEN.ENTIDADE_EMAIL");
    if (caso.destinatario)
      db.exec("INSERT INTO VORTA_VEN.ENTIDADE_EMAIL VALUES (1, 100, 'FA', 'fiscal@boibom.com.br')");
    if (caso.transportadora)
      db.exec("INSERT INTO VORTA_VEN.ENTIDADE_EMAIL VALUES (2, 101, 'FA', 'cte@rapidos.com.br')");
    std::vector<std::string> texto = Texto(notas[0]);
    std::vector<std::string> email;
    for (const std::string& l : texto)
      if (l.rfind("Email", 0) == 0) email.push_back(l);
    EXPECT_EQ(email, caso.linhas);
    EXPECT_EQ(Tem(texto, "Assunto=NOTA FISCAL ELETRÔNICA : 1"), !caso.linhas.empty());
    EXPECT_EQ(Tem(texto, "AnexaPDF=1"), !caso.linhas.empty());
  }
}

TEST_F(TextoNFe, ANoteWithoutInvoiceHasNoBillingGroups) {
  std::vector<int> notas = Fatura(1);
  db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET SITUACAO = 'C'");
  std::vector<std::string> texto = Texto(notas[0]);
  EXPECT_FALSE(Tem(texto, "INCLUIRCOBRANCA"));
  EXPECT_TRUE(Tem(texto, "INCLUIRITEM"));
}

TEST_F(TextoNFe, ANaturalPersonIssuerUsesTheSeriesOfItsRange) {
  std::vector<int> notas = Fatura(1);
  F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
  for (const char* serie : {"920", "969"})
    EXPECT_NO_THROW(F_eDoc->validarSeriePessoaFisica(serie, true)) << serie;
  for (const char* serie : {"919", "970", "1"}) {
    try {
      F_eDoc->validarSeriePessoaFisica(serie, true);
      ADD_FAILURE() << serie;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), std::string("Atenção! Série ") + serie +
                                 " não permitida para emitente Pessoa Física. Para este tipo de "
                                 "emitente utilize série entre 920 e 969");
    }
  }
  EXPECT_NO_THROW(F_eDoc->validarSeriePessoaFisica("1", false));
  ParametroVendas("TIPO_PESSOA", "'F'");
  EXPECT_THROW(Texto(notas[0]), Exception);
}

TEST_F(TextoNFe, ANoteWithoutKeyIsNotWritten) {
  std::vector<int> notas = Fatura(1);
  F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
  TNFeTX2 tx2(*F_eDoc);
  TNFe nota;
  nota.id_nota = notas[0];
  try {
    tx2.montarNFe(nota);
    ADD_FAILURE() << "written without a key";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Atenção! A Chave de acesso não foi gerada corretamente!");
  }
  EXPECT_TRUE(Coluna(notas[0], "ARQUIVO_TX2").IsNull());
}

}  // namespace

}  // namespace vorta
