// An NF-e written as the document manager's TX2 text.
#include "edocs/console/U_eDoc.h"
#include "edocs/nfe/NFeTX2.h"
#include "edocs/tests/EdocsTest.h"
#include "frame/RotinasBD.h"
#include "frame/tests/PlanCheck.h"
#include "platform/core/Classes.h"
#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// Fixture for the tests of the TX2 text. Texto produces one note's lines through the real writer,
// and the static helpers cut that vector down so that a test compares just the group it is about.
// The usual pattern is to invoice a demo note with Fatura, change rows by SQL, then call Texto
// again: the text is built anew from the database on each call, so one test can compare several
// states of the same note.
class TextoNFe : public EdocsTest {
 protected:
  // The note's TX2 text after its key is written in the normal emission form.
  std::vector<std::string> Texto(int id) {
    // The key has to be written before montarNFe runs, since a note without one is refused with an
    // exception, as the last test shows. Tests call Texto many times on one note, so this call is
    // repeated on a note that already has its key, and the key still has to match Chave(id)
    // afterwards.
    db.exec("BEGIN VORTA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(:ID, 1, NULL); END;",
            {{"ID", Variant(id)}});
    // F_eDoc is shared by the whole program and is created just when it is still empty, so later
    // calls within a test reuse the same form. A test may therefore read the form's log after
    // Texto returns. The writer and the TNFe below are local, so no lines of an earlier text stay
    // in them.
    if (!F_eDoc) F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
    TNFeTX2 tx2(*F_eDoc);
    TNFe nota;
    // The id is the one input. montarNFe fills chave_acesso and the lines of NFe, both of which
    // are read back below.
    nota.id_nota = id;
    tx2.montarNFe(nota);
    // A non-fatal EXPECT is needed here, because gtest's ASSERT macros return without a value and
    // so do not compile in a function that returns the lines.
    EXPECT_EQ(nota.chave_acesso, Chave(id));
    return nota.NFe;
  }
  // Compares whole lines, so the value and its decimals must match too: "vII_W11=36.00" is not
  // found by asking for "vII_W11=36". For the same reason a negative check rules out that exact
  // line, not the tag with some other value; use Campos when the tag itself matters.
  static bool Tem(const std::vector<std::string>& linhas, const std::string& linha) {
    return std::find(linhas.begin(), linhas.end(), linha) != linhas.end();
  }
  // The text's lines of the given fields, in the text's order.
  static std::vector<std::string> Campos(const std::vector<std::string>& texto,
                                         const std::vector<std::string>& campos) {
    // The text drives the outer loop, so the result follows the text whatever order the names are
    // given in, and a tag written twice comes back twice. The "=" added to the name stops a short
    // name from matching a longer one: "UF_X2" would not pick up "UF_X20=MG".
    std::vector<std::string> linhas;
    for (const std::string& l : texto)
      for (const std::string& campo : campos)
        if (l.rfind(campo + "=", 0) == 0) linhas.push_back(l);
    return linhas;
  }
  // The lines of the text's referenced-document groups, their markers included.
  static std::vector<std::string> Referencias(const std::vector<std::string>& texto) {
    std::vector<std::string> linhas;
    // The flag is raised before the line is kept and lowered after it, which is how both markers
    // end up in the result. Swapping either pair of steps would lose a marker. Several groups run
    // on one after the other in a single vector.
    bool dentro = false;
    for (const std::string& l : texto) {
      if (l == "INCLUIRPARTE=Nref") dentro = true;
      if (dentro) linhas.push_back(l);
      if (l == "SALVARPARTE=Nref") dentro = false;
    }
    return linhas;
  }
  // The invoiced note turned into the NF-e of incoming note 70 of the given
  // origin; its outgoing note keeps an authorised NF-e of its own (9005).
  void ComoNotaEntrada(int id, const char* origem) {
    // The order matters. The outgoing note is first moved to 9005, so that :N is free to belong to
    // incoming note 70; otherwise the same NF-e would hang on an outgoing and an incoming note at
    // once. That first update has no WHERE and moves each outgoing note present, so call this
    // before adding others. The same two values are handed to all four statements, though the
    // first two use neither.
    for (
        const char* sql : {
            "UPDATE VORTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 9005",
            "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CHAVE_ACESSO, SITUACAO) VALUES "
            "(9005, '31240311222333000181550010000000051000000057', 'A')",
            "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
            "NOTA_ENTRADA, SERIE, ID_NOTA_FISCAL) VALUES (70, 1, 301, '1', :N)",
            "UPDATE VORTA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0, ORIGEM = :O, SEQUENCIAL_NOTA = 70 "
            "WHERE ID_NOTA_FISCAL = :N",
        })
      db.exec(sql, {{"N", Variant(id)}, {"O", Variant(origem)}});
  }
  // The item's lines from its ICMS origin to the last tax field, the
  // product's identification and the order's number left out.
  static std::vector<std::string> Tributos(const std::vector<std::string>& texto) {
    // Finds the first ICMS origin in the text, so on a note of several items just the first item
    // is returned. If no item writes an origin, de is the end of the text and the result is empty.
    auto de = std::find_if(texto.begin(), texto.end(),
                           [](const std::string& l) { return l.rfind("orig_N11=", 0) == 0; });
    // The search starts at de, so markers of earlier lines cannot end the range too soon. The
    // prefix "xPED_I" covers both xPED_I60 and the older layout's xPED_I30, and SALVARITEM ends
    // the range when the item has no order number. The line found is itself left out, the range
    // being half open.
    auto ate = std::find_if(de, texto.end(), [](const std::string& l) {
      return l.rfind("xPED_I", 0) == 0 || l == "SALVARITEM";
    });
    return std::vector<std::string>(de, ate);
  }
};

// Compares the whole text without a filter, so an added, dropped or moved line anywhere fails here
// first. The setup switches on optional parts (transport, trailer, technical responsible, XML
// authorisation, e-mail copy) so that their place in the text is fixed as well; the later tests
// look at one group at a time.
TEST_F(TextoNFe, AnInvoicedNoteIsWrittenFieldByField) {
  std::vector<int> notas = Fatura(1);
  // Entity 101 is the transporter. The recipient already has an address, so this one comes out as
  // EmailCCo and not as EmailDestinatario.
  db.exec(
      "INSERT INTO VORTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
      "VALUES (2, 101, 'FA', 'cte@rapidos.com.br')");
  // Letting the transporter download the XML gives the AUTXML group, whose CNPJ_GA02 repeats the
  // transporter's CNPJ_X04.
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL_AUTORIZA_XML (ID_NOTA_FISCAL, ID_ENTIDADE) VALUES "
      "(:ID, 101)",
      {{"ID", Variant(notas[0])}});
  // The situation holds the origin in its first digit and the CST in the other two: '000' gives
  // orig_N11=0 and CST_N12=00. At 12 % the item's 250.00 gives an ICMS of 30.00, which reappears
  // in the total vICMS_W04.
  db.exec(
      "UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET CODIGO_SITUACAO_TRIBUTARIA = '000', "
      "ALIQUOTA_ICMS = 12, CODIGO_NATUREZA_OPERACAO = 6101");
  // The technical responsible's hash is sent once its technical note is in force.
  ParametroNFe("ENVIA_HASH_RESP_TECNICO", "1");
  // String parameters carry their own SQL quotes inside the C++ string, while numbers go bare, as
  // in the flag above.
  ParametroNFe("ID_CSRT_RESP_TECNICO", "'01'");
  // Under the NF-e standard the hash in hashCSRT_ZD09 is taken over this code joined to the note's
  // access key, so a change to the code, or to anything that alters the key, changes the expected
  // line too.
  ParametroNFe("CSRT_RESP_TECNICO", "'G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO'");
  ParametroNFe("CNPJ_RESP_TECNICO", "'99888777000166'");
  ParametroNFe("NOME_RESP_TECNICO", "'Suporte Vorta'");
  // Without a row in force for this technical note the hash of the responsible is not sent, so
  // both this row and the flag ENVIA_HASH_RESP_TECNICO are needed for the ZD lines at the end of
  // the header.
  db.exec(
      "INSERT INTO VORTA_NFE.VIGENCIA_NOTA_TECNICA (CODIGO, VERSAO, MODELO, AMBIENTE, "
      "DATA_VIGENCIA) VALUES ('2020.005', '1.20', '55', 'P', 44348)");
  // Both addresses' complements; the fleet's truck, with its transporter
  // registration, and the trailer it pulls.
  for (const char* sql : {
           "UPDATE VORTA_FIS.EMPRESA SET COMPLEMENTO = 'GALPAO 2'",
           "UPDATE VORTA_VEN.ENTIDADE SET COMPLEMENTO = 'LOJA 3' WHERE ID_ENTIDADE = 100",
           "INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, "
           "UF_PLACA, RNTRC) VALUES (30, 'CAVALO 1', 'ABC1D23', 'MG', '12345678')",
           "UPDATE VORTA_VEN.ROMANEIO SET CODIGO_VEICULO = 30, PLACA_CARRETA = 'XYZ9A88', "
           "UF_PLACA_CARRETA = 'GO'",
       })
    db.exec(sql);

  // Several lines are cut from the key 31 2403 11222333000181 55 001 000000001 1 00000001 6:
  // cUF_B02=31, mod_B06=55, serie_B07=1, nNF_B08=1, tpEmis_B22=1, cNF_B03=00000001 and the check
  // digit cDV_B23=6. The order is the writer's own and not that of the tag numbers: idDest_B11a
  // and vFCP_W04h, for instance, come after the transport. In the test environment (tpAmb_B24=2)
  // the recipient's name is replaced by the fixed homologation wording, so the client's own name
  // is not expected.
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
      "xCpl_C08=GALPAO 2",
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
      "xCpl_E08=LOJA 3",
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
      "RNTC_X21=12345678",
      "placa_X23=XYZ9A88",
      "UF_X24=GO",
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
      "xPED_I60=PC-101",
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
  // Texto has to run first, because building the text is also what stores it in the column read
  // below.
  EXPECT_EQ(Texto(notas[0]), esperado);
  // The stored column is the same list of lines with "\r\n" after each one, the last included.
  // Dropping the final line break would make the comparison fail.
  std::string guardado;
  for (const std::string& linha : esperado) guardado += linha + "\r\n";
  EXPECT_EQ(Coluna(notas[0], "ARQUIVO_TX2").AsString(), guardado);
}

// The demo note's single item (250.00, 10 kg to a client in SP) under each
// situation: the groups a CST carries, and nothing of the groups it does not,
// though the item keeps values for them.
TEST_F(TextoNFe, AnItemsTaxGroupsFollowItsSituation) {
  std::vector<int> notas = Fatura(1);
  // The values fit together as invoicing would leave them. ST base: 250 plus 40 % is 350. ST: 18 %
  // of 350 is 63, less the own ICMS of 30, leaves 33. Fund on ST: 2 % of 350 is 7, less the own 5,
  // leaves 2. The string ends in a comma so that each case can add its situation and further
  // columns.
  const std::string todos =
      "ALIQUOTA_ICMS = 12, ALIQUOTA_FCP = 2, VALOR_FCP = 5, PERCENTUAL_MVA_ST = 40, "
      "BASE_ICMS_ST = 350, ALIQUOTA_ICMS_ST = 18, VALOR_ICMS_ST = 33, ALIQUOTA_FCP_ST = 2, "
      "VALOR_FCP_ST = 2, ";
  // valores is the SET list of an UPDATE and linhas the exact lines from orig_N11 up to the order
  // number. A column left null shows the default: modBC_N13=3 and modBCST_N18=4. An explicit 0, as
  // in the '020' case, is written as 0 and not replaced by the default. With a reduction of 10 %
  // the base becomes 225.00 and the ICMS 27.00, while the fund keeps its stored 5.00.
  struct Caso {
    std::string valores;
    std::vector<std::string> linhas;
  } casos[] = {
      {todos + "CODIGO_SITUACAO_TRIBUTARIA = '010'",
       {"orig_N11=0", "CST_N12=10", "modBC_N13=3", "vBC_N15=250.00", "pICMS_N16=12.0000",
        "vICMS_N17=30.00", "vBCFCP_N17a=250.00", "pFCP_N17b=2.0000", "vFCP_N17c=5.00",
        "vBCFCPST_N23a=350.00", "pFCPST_N23b=2.0000", "vFCPST_N23d=2.00", "modBCST_N18=4",
        "pMVAST_N19=40.0000", "vBCST_N21=350.00", "pICMSST_N22=18.0000", "vICMSST_N23=33.00"}},
      // ST charged here without an own ICMS; the fund's base and a reduced
      // ST base given apart from the item's.
      {todos + "CODIGO_SITUACAO_TRIBUTARIA = '230', MODALIDADE_BC_ICMS_ST = 5, "
               "ALIQUOTA_REDUCAO_ST = 10, BASE_FCP_ST = 300",
       {"orig_N11=2", "CST_N12=30", "vBCFCPST_N23a=300.00", "pFCPST_N23b=2.0000",
        "vFCPST_N23d=2.00", "modBCST_N18=5", "pMVAST_N19=40.0000", "vBCST_N21=350.00",
        "pICMSST_N22=18.0000", "vICMSST_N23=33.00", "pRedBCST_N20=10.0000"}},
      {todos + "CODIGO_SITUACAO_TRIBUTARIA = '000', ALIQUOTA_REDUCAO = 10",
       {"orig_N11=0", "CST_N12=00", "modBC_N13=3", "vBC_N15=225.00", "pICMS_N16=12.0000",
        "vICMS_N17=27.00", "pFCP_N17b=2.0000", "vFCP_N17c=5.00"}},
      {todos + "CODIGO_SITUACAO_TRIBUTARIA = '020', ALIQUOTA_REDUCAO = 10, MODALIDADE_BC_ICMS = 0",
       {"orig_N11=0", "CST_N12=20", "modBC_N13=0", "vBC_N15=225.00", "pICMS_N16=12.0000",
        "vICMS_N17=27.00", "vBCFCP_N17a=225.00", "pFCP_N17b=2.0000", "vFCP_N17c=5.00",
        "pRedBC_N14=10.0000"}},
      {todos + "CODIGO_SITUACAO_TRIBUTARIA = '040'", {"orig_N11=0", "CST_N12=40"}},
      // ST retained earlier in the chain.
      {todos + "CODIGO_SITUACAO_TRIBUTARIA = '060', BASE_ICMS_ST_RETIDO = 320, "
               "ALIQUOTA_ST_RETIDO = 18, VALOR_ICMS_SUBSTITUTO = 28.8, VALOR_ICMS_ST_RETIDO = 28.8",
       {"orig_N11=0", "CST_N12=60", "pST_N26a=18.0000", "vICMSSubstituto_N26b=28.80",
        "vBCSTRet_N26=320.00", "vICMSSTRet_N27=28.80"}},
      {todos + "CODIGO_SITUACAO_TRIBUTARIA = '060'", {"orig_N11=0", "CST_N12=60"}},
      // The poverty fund retained with the earlier ST, and the ST passed on
      // to the destination state.
      {"CODIGO_SITUACAO_TRIBUTARIA = '060', BASE_ICMS_ST_RETIDO = 320, "
       "VALOR_ICMS_ST_RETIDO = 28.8, ALIQUOTA_FCP_ST_RETIDO = 2, VALOR_FCP_ST_RETIDO = 6.4, "
       "BASE_ICMS_ST_DESTINO = 300, VALOR_ICMS_ST_DESTINO = 24",
       {"orig_N11=0", "CST_N12=60", "pST_N26a=0.0000", "vICMSSubstituto_N26b=0.00",
        "vBCFCPSTRet_N27a=320.00", "pFCPSTRet_N27b=2.0000", "vFCPSTRet_N27d=6.40",
        "vBCSTRet_N26=320.00", "vICMSSTRet_N27=28.80", "vBCSTDest_N31=300.00",
        "vICMSSTDest_N32=24.00"}},
      {"CODIGO_SITUACAO_TRIBUTARIA = '041', BASE_ICMS_ST_RETIDO = 320, "
       "VALOR_ICMS_ST_RETIDO = 28.8, BASE_ICMS_ST_DESTINO = 300, VALOR_ICMS_ST_DESTINO = 24",
       {"orig_N11=0", "CST_N12=41", "pST_N26a=0.0000", "vICMSSubstituto_N26b=0.00",
        "vBCSTRet_N26=320.00", "vICMSSTRet_N27=28.80", "vBCSTDest_N31=300.00",
        "vICMSSTDest_N32=24.00"}},
      // A 90 writes its ST only when it has some.
      {"CODIGO_SITUACAO_TRIBUTARIA = '090', ALIQUOTA_ICMS = 12",
       {"orig_N11=0", "CST_N12=90", "modBC_N13=3", "vBC_N15=250.00", "pICMS_N16=12.0000",
        "vICMS_N17=30.00"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.valores);
    // Clears what an earlier case may have set before the next one is applied. The second '060'
    // case depends on it: with the retained base of 320 still in place it would write the
    // retention lines instead of just the origin and CST. ALIQUOTA_ICMS is not cleared, so a case
    // that writes an own ICMS has to set its rate.
    db.exec(
        "UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET ALIQUOTA_REDUCAO = NULL, "
        "MODALIDADE_BC_ICMS = NULL, MODALIDADE_BC_ICMS_ST = NULL, ALIQUOTA_REDUCAO_ST = NULL, "
        "ALIQUOTA_FCP = NULL, VALOR_FCP = NULL, PERCENTUAL_MVA_ST = NULL, BASE_ICMS_ST = NULL, "
        "ALIQUOTA_ICMS_ST = NULL, VALOR_ICMS_ST = NULL, ALIQUOTA_FCP_ST = NULL, "
        "VALOR_FCP_ST = NULL, BASE_FCP_ST = NULL, BASE_ICMS_ST_RETIDO = NULL, "
        "ALIQUOTA_ST_RETIDO = NULL, VALOR_ICMS_SUBSTITUTO = NULL, VALOR_ICMS_ST_RETIDO = NULL, "
        "ALIQUOTA_FCP_ST_RETIDO = NULL, VALOR_FCP_ST_RETIDO = NULL, "
        "BASE_ICMS_ST_DESTINO = NULL, VALOR_ICMS_ST_DESTINO = NULL");
    // The UPDATE has no WHERE, so it reaches each sold item present; the demo invoice has one.
    db.exec("UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET " + caso.valores);
    // An exact comparison, so a group that the situation must not carry fails the case as surely
    // as a missing one. This is what proves that the leftover ST and fund values stay out of a
    // '040'.
    EXPECT_EQ(Tributos(Texto(notas[0])), caso.linhas);
  }
}

TEST_F(TextoNFe, PisAndCofinsWriteTheFieldsOfTheirSituation) {
  std::vector<int> notas = Fatura(1);
  // pis and cofins are SQL literals with their quotes, so the last case can pass a bare NULL and
  // expect no line at all. By percentage, 1.65 % of 250 is 4.125, stored as 4.13, and 7.6 % is
  // 19.00. By quantity the item's 10 kg is written as the taxed quantity, while the amount stays
  // the stored 4.13 and is not worked out again as 10 times 1.65.
  struct Caso {
    std::string pis, cofins;
    std::vector<std::string> linhas;
  } casos[] = {
      {"'01'",
       "'01'",
       {"CST_Q06=01", "vBC_Q07=250.00", "pPis_Q08=1.6500", "vPIS_Q09=4.13", "CST_S06=01",
        "vBC_S07=250.00", "pcofins_S08=7.6000", "vcofins_S11=19.00"}},
      // By quantity: the taxed quantity and the amount per unit.
      {"'03'",
       "'03'",
       {"CST_Q06=03", "vPIS_Q09=4.13", "qBCProd_Q10=10.0000", "vAliqProd_Q11=1.6500", "CST_S06=03",
        "vcofins_S11=19.00", "qBCProd_S09=10.0000", "vAliqProd_S10=7.6000"}},
      {"'06'",
       "'99'",
       {"CST_Q06=06", "CST_S06=99", "vBC_S07=250.00", "pcofins_S08=7.6000", "vcofins_S11=19.00"}},
      {"NULL", "NULL", {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.pis + caso.cofins);
    // The ICMS situation '041' makes the item write just its origin and CST ahead of the PIS
    // lines, which the erase below counts on. The PIS and COFINS values stay the same in each
    // case, so the lines differ by situation alone.
    db.exec(
        "UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET CODIGO_SITUACAO_TRIBUTARIA = '041', "
        "BASE_PIS = 250, ALIQUOTA_PIS = 1.65, VALOR_PIS = 4.13, BASE_COFINS = 250, "
        "ALIQUOTA_COFINS = 7.6, VALOR_COFINS = 19, CODIGO_SITUACAO_TRIBUTARIA_PIS = " +
        caso.pis + ", CODIGO_SITUACAO_TRIBUTARIA_COF = " + caso.cofins);
    std::vector<std::string> linhas = Tributos(Texto(notas[0]));
    // Drops the two ICMS lines. The count is tied to the '041' set above: a situation with more
    // ICMS fields would leave some of them in front of the PIS lines, and the erase needs at least
    // two lines to be there.
    linhas.erase(linhas.begin(), linhas.begin() + 2);  // orig_N11, CST_N12
    EXPECT_EQ(linhas, caso.linhas);
  }
}

// A fuel names its agency code and the state it is consumed in under the
// element names of the layout version; other products write neither.
TEST_F(TextoNFe, AFuelItemCarriesItsAgencyCode) {
  // The demo product has no agency code at first, so the first comparison shows the item without
  // the group and proves that the lines further down come from the update of the product.
  std::vector<int> notas = Fatura(1);
  db.exec("UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET CODIGO_SITUACAO_TRIBUTARIA = '041'");
  EXPECT_EQ(Tributos(Texto(notas[0])), (std::vector<std::string>{"orig_N11=0", "CST_N12=41"}));
  // Reaches the product through the items sold, so the demo product's number need not be repeated
  // here.
  db.exec(
      "UPDATE VORTA_VEN.PRODUTO SET CODIGO_ANP = '210203001', DESCRICAO_ANP = 'GLP' "
      "WHERE SEQUENCIAL_PRODUTO IN (SELECT SEQUENCIAL_PRODUTO "
      "FROM VORTA_VEN.ITEM_SAIDA_PRODUTO)");
  // The state of consumption is SP, the recipient's (UF_E12 in the full text), and not the
  // issuer's MG.
  EXPECT_EQ(Tributos(Texto(notas[0])),
            (std::vector<std::string>{"orig_N11=0", "CST_N12=41", "UFCons_LA06=SP",
                                      "cProdANP_LA02=210203001", "descANP_LA03=GLP"}));
  // In the older layout the names change, the two lines swap places and the description is not
  // sent, though DESCRICAO_ANP is still filled. The parameter stays set for the rest of the test,
  // so this check comes last.
  ParametroNFe("VERSAO_XML", "'3.10'");
  EXPECT_EQ(Tributos(Texto(notas[0])),
            (std::vector<std::string>{"orig_N11=0", "CST_N12=41", "cProdANP_L102=210203001",
                                      "UFCons_L120=SP"}));
}

// The note's totals add what its items write: values an item keeps but its
// situation does not write stay out of them.
TEST_F(TextoNFe, TheTaxTotalsAddWhatTheItemsWrite) {
  std::vector<int> notas = Fatura(1);
  // Both cases keep the same amounts on the item and change just the situations. pis serves for
  // PIS and COFINS alike. With '010' each total equals the single item's value; with '040' and
  // '06' the totals are still written, as 0.00, and not left out.
  struct Caso {
    std::string cst, pis;
    std::vector<std::string> totais;
  } casos[] = {
      {"'010'",
       "'01'",
       {"vBC_W03=250.00", "vICMS_W04=30.00", "vBCST_W05=350.00", "vST_W06=33.00",
        "vFCPST_W06a=2.00", "vII_W11=0.00", "vPIS_W13=4.13", "vCOFINS_W14=19.00",
        "vFCP_W04h=5.00"}},
      // An exempt item keeps its rate: neither its base nor its ICMS count.
      {"'040'",
       "'06'",
       {"vBC_W03=0.00", "vICMS_W04=0.00", "vBCST_W05=0.00", "vST_W06=0.00", "vFCPST_W06a=0.00",
        "vII_W11=0.00", "vPIS_W13=0.00", "vCOFINS_W14=0.00", "vFCP_W04h=0.00"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.cst);
    // Sets the amounts again for each case, so the second one starts from the same values and its
    // zeros can come from the situations alone.
    db.exec(
        "UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET ALIQUOTA_ICMS = 12, ALIQUOTA_FCP = 2, "
        "VALOR_FCP = 5, BASE_ICMS_ST = 350, ALIQUOTA_ICMS_ST = 18, VALOR_ICMS_ST = 33, "
        "ALIQUOTA_FCP_ST = 2, VALOR_FCP_ST = 2, VALOR_PIS = 4.13, VALOR_COFINS = 19, "
        "CODIGO_SITUACAO_TRIBUTARIA = " +
        caso.cst + ", CODIGO_SITUACAO_TRIBUTARIA_PIS = " + caso.pis +
        ", CODIGO_SITUACAO_TRIBUTARIA_COF = " + caso.pis);
    std::vector<std::string> totais;
    // Each name ends in "=", so vFCPST_W06a is not confused with vFCPSTRet_W06b. The lines come in
    // the text's order, which is why vFCP_W04h is expected last, after the transport.
    for (const std::string& l : Texto(notas[0]))
      for (const char* campo : {"vBC_W03=", "vICMS_W04=", "vBCST_W05=", "vST_W06=", "vFCPST_W06a=",
                                "vII_W11=", "vPIS_W13=", "vCOFINS_W14=", "vFCP_W04h="})
        if (l.rfind(campo, 0) == 0) totais.push_back(l);
    EXPECT_EQ(totais, caso.totais);
  }
}

// The demo note turned into an incoming note of one imported item: the
// import tax, then the declaration with its additions nested in it.
TEST_F(TextoNFe, AnImportedItemCarriesItsDeclaration) {
  std::vector<int> notas = Fatura(1);
  const Variant nota(notas[0]);
  // Number, series and date are copied from the outgoing note to the NF-e row while the link
  // between them still exists. The subquery finds the outgoing note by ID_NOTA_FISCAL, so running
  // it after the next statement would find nothing and leave the three columns null.
  db.exec(
      "UPDATE VORTA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0, (NUMERO, SERIE, DATA_EMISSAO) = "
      "(SELECT NOTA_SAIDA, SERIE, DATA_EMISSAO FROM VORTA_MAT.NOTA_SAIDA "
      "WHERE ID_NOTA_FISCAL = :N) WHERE ID_NOTA_FISCAL = :N",
      {{"N", nota}});
  // Cuts the link, so that the NF-e belongs to the incoming note alone and the sale's items are
  // not read as its own.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = NULL");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
      "ID_NOTA_FISCAL) VALUES (70, 1, :N)",
      {{"N", nota}});
  // The item names a material and not a product; its name is what xProd_I04 has to show.
  db.exec(
      "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) "
      "VALUES (900, 'FACA DE DESOSSA', 'UN')");
  // 4 units at 50 give the 200.00 of vProd_W07. The situation '141' is origin 1 with CST 41, and
  // the import tax of 36 is also the total vII_W11. Intermediary 101 is filled from the start,
  // though the first expected text must not show it, because the import there is of type 1.
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
      "CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, SITUACAO_TRIBUTARIA_ICMS, "
      "BASE_CALCULO_IMPORTACAO, DESPESAS_ADUANEIRAS, VALOR_IMPOSTO_IMPORTACAO, IOF, NUMERO_DI, "
      "DATA_REGISTRO_DI, LOCAL_DESEMBARACO, UF_DESEMBARACO, DATA_DESEMBARACO, "
      "TPVIA_TRANSPORTE_INTERMEDIARIO, IMPORT_VALOR_ADICIONAL_RENOV, IMPORT_TIPO_INTERMEDIADOR, "
      "IMPORT_ID_ENTIDADE_INTER, CODIGO_FORNECEDOR_EXPORTADOR, NUMERO_ACDRAW) VALUES (7001, 70, 900, 4, 50, 200, "
      "'141', 180, 12.5, 36, 0, '2412345678', DATE '2024-03-01', 'PORTO DE SANTOS', 'SP', "
      "DATE '2024-03-05', 1, 4.8, 1, 101, 4455, '20240001')");
  // The two additions differ in their discount: 0 leaves vDescDI_I29 out of the first, 3.5 writes
  // it in the second. Their row ids, 2 and 5, do not appear in the text, which numbers them 1 and
  // 2.
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA_ADICAO (ID_ITEM_ENTRADA_ADICAO, "
      "SEQUENCIAL_ITEM_ENTRADA, NUMERO_ADICAO, CODIGO_FABRICANTE, DESCONTO) VALUES (2, 7001, "
      "'1', 101, 0)");
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA_ADICAO (ID_ITEM_ENTRADA_ADICAO, "
      "SEQUENCIAL_ITEM_ENTRADA, NUMERO_ADICAO, CODIGO_FABRICANTE, DESCONTO) VALUES (5, 7001, "
      "'2', 101, 3.5)");
  // Cuts from the import tax base to the item's closing marker, so the ICMS and product lines do
  // not enter the comparison. The closing marker is searched from de onwards, and without a P02
  // line the result is empty.
  auto doItem = [](const std::vector<std::string>& texto) {
    auto de = std::find_if(texto.begin(), texto.end(),
                           [](const std::string& l) { return l.rfind("vBC_P02=", 0) == 0; });
    auto ate = std::find(de, texto.end(), std::string("SALVARITEM"));
    return std::vector<std::string>(de, ate);
  };
  std::vector<std::string> texto = Texto(notas[0]);
  EXPECT_TRUE(Tem(texto, "tpNF_B11=0"));
  EXPECT_TRUE(Tem(texto, "vII_W11=36.00"));
  EXPECT_TRUE(Tem(texto, "vProd_W07=200.00"));
  // One item in all: the item of the sale that the note came from must not be written beside the
  // imported one.
  EXPECT_EQ(std::count(texto.begin(), texto.end(), "INCLUIRITEM"), 1);
  EXPECT_TRUE(Tem(texto, "xProd_I04=FACA DE DESOSSA"));
  // The additions are nested, so SALVARPARTE=DI comes after the last SALVARPARTE=ADI. The drawback
  // number is kept once on the item but written in each addition.
  EXPECT_EQ(doItem(texto), (std::vector<std::string>{
                               "vBC_P02=180.00",      "vDespAdu_P03=12.50",
                               "vII_P04=36.00",       "vIOF_P05=0.00",
                               "INCLUIRPARTE=DI",     "nDI_I19=2412345678",
                               "dDI_I20=2024-03-01",  "xLocDesemb_I21=PORTO DE SANTOS",
                               "UFDesemb_I22=SP",     "dDesemb_I23=2024-03-05",
                               "tpViaTransp_I23a=1",  "vAFRMM_I23b=4.80",
                               "tpIntermedio_I23c=1", "cExportador_I24=4455",
                               "INCLUIRPARTE=ADI",    "nAdicao_I26=1",
                               "nSeqAdic_I27=1",      "cFabricante_I28=101",
                               "nDraw_I29a=20240001", "SALVARPARTE=ADI",
                               "INCLUIRPARTE=ADI",    "nAdicao_I26=2",
                               "nSeqAdic_I27=2",      "cFabricante_I28=101",
                               "vDescDI_I29=3.50",    "nDraw_I29a=20240001",
                               "SALVARPARTE=ADI",     "SALVARPARTE=DI",
                           }));

  // On another's account by road: the intermediary, no surcharge; a
  // declaration without additions still closes its group.
  db.exec(
      "UPDATE VORTA_MAT.ITEM_ENTRADA SET TPVIA_TRANSPORTE_INTERMEDIARIO = 7, "
      "IMPORT_TIPO_INTERMEDIADOR = 2");
  // With no additions the DI group holds just its own fields, and the drawback number goes too,
  // since it is written within an addition.
  db.exec("DELETE FROM VORTA_MAT.ITEM_ENTRADA_ADICAO");
  // Type 2 brings in the third party's state and CNPJ, taken from entity 101. The freight
  // surcharge of 4.8 is still stored but is written for transport by way 1 and not for way 7.
  // ufTerceiro_I23e stands before the clearance date, not beside cnpj_I23d.
  EXPECT_EQ(doItem(Texto(notas[0])), (std::vector<std::string>{
                                         "vBC_P02=180.00",
                                         "vDespAdu_P03=12.50",
                                         "vII_P04=36.00",
                                         "vIOF_P05=0.00",
                                         "INCLUIRPARTE=DI",
                                         "nDI_I19=2412345678",
                                         "dDI_I20=2024-03-01",
                                         "xLocDesemb_I21=PORTO DE SANTOS",
                                         "UFDesemb_I22=SP",
                                         "ufTerceiro_I23e=MG",
                                         "dDesemb_I23=2024-03-05",
                                         "tpViaTransp_I23a=7",
                                         "tpIntermedio_I23c=2",
                                         "cnpj_I23d=55555555000155",
                                         "cExportador_I24=4455",
                                         "SALVARPARTE=DI",
                                     }));

  // Without a declaration number nothing of it is written.
  db.exec("UPDATE VORTA_MAT.ITEM_ENTRADA SET NUMERO_DI = ' '");
  // The number is a single blank and not null, so a blank must count as no number. The search is
  // for the group's opening marker.
  EXPECT_FALSE(Tem(Texto(notas[0]), "INCLUIRPARTE=DI"));
}

// The demo note sold for export: an indirect export (or a batch remittance)
// names, per export link of the order item, the note its goods came by in a
// detExport group led by the drawback act; a direct export writes the act
// and its first registration into the item itself; a sale that is no export
// writes none of them.
TEST_F(TextoNFe, AnExportItemNamesItsDrawbackAndTheNotesOfItsGoods) {
  std::vector<int> notas = Fatura(1);
  // Two links share out the 10 kg of the order item, 6 from an incoming note and 4 from an earlier
  // outgoing one. They take their keys from different places: the incoming note from the key typed
  // on it, the outgoing one from its NF-e, 9002. The first registration has a suffix,
  // '240012345001-77', of which just the 12 digits before the dash are expected.
  for (const char* sql : {
           "UPDATE VORTA_VEN.ITEM_PEDIDO SET NUMERO_DRAWNBACK = '20249876543'",
           // The supplier's note, by the key it was typed with.
           "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
           "CHAVE_ACESSO_NFE) VALUES (80, 1, '31240399888777000166550010000004561000004560')",
           "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CHAVE_ACESSO) VALUES (9002, "
           "'31240311222333000181550010000007891000007890')",
           "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL) VALUES "
           "(8001, 9002)",
           "INSERT INTO VORTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, "
           "SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPORTADA, CODIGO_MATERIAL, NUMERO_RE, "
           "SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 101, 6, 90, '240012345001-77', 80)",
           "INSERT INTO VORTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, "
           "SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPORTADA, CODIGO_MATERIAL, NUMERO_RE, "
           "SEQUENCIAL_NOTA_SAIDA) VALUES (2, 101, 4, 90, '240012345002', 8001)",
       })
    db.exec(sql);
  // Keeps the group markers along with the fields, so the nesting of ExportInd within detExport is
  // compared too. A direct export shows the same tags with no markers around them.
  auto exportacao = [](const std::vector<std::string>& texto) {
    std::vector<std::string> linhas;
    for (const std::string& l : texto)
      for (const char* campo :
           {"nDraw_I51=", "nRE_I53=", "chNFe_I54=", "qExport_I55=", "INCLUIRPARTE=detExport",
            "SALVARPARTE=detExport", "INCLUIRPARTE=ExportInd", "SALVARPARTE=ExportInd"})
        if (l.rfind(campo, 0) == 0) linhas.push_back(l);
    return linhas;
  };
  // One whole detExport per link, with the drawback act repeated at the head of each, not one
  // group holding both links.
  const std::vector<std::string> duasNotas = {
      "INCLUIRPARTE=detExport",
      "nDraw_I51=20249876543",
      "INCLUIRPARTE=ExportInd",
      "nRE_I53=240012345001",
      "chNFe_I54=31240399888777000166550010000004561000004560",
      "qExport_I55=6.0000",
      "SALVARPARTE=ExportInd",
      "SALVARPARTE=detExport",
      "INCLUIRPARTE=detExport",
      "nDraw_I51=20249876543",
      "INCLUIRPARTE=ExportInd",
      "nRE_I53=240012345002",
      "chNFe_I54=31240311222333000181550010000007891000007890",
      "qExport_I55=4.0000",
      "SALVARPARTE=ExportInd",
      "SALVARPARTE=detExport",
  };
  // The note names the notes of the goods it exports among its references.
  const std::vector<std::string> entrada = {
      "INCLUIRPARTE=Nref", "refNFe_BA02=31240399888777000166550010000004561000004560",
      "SALVARPARTE=Nref"};
  const std::vector<std::string> remessa = {
      "INCLUIRPARTE=Nref", "refNFe_BA02=31240311222333000181550010000007891000007890",
      "SALVARPARTE=Nref"};
  // categoria continues the text "SET SUB_OPERACAO = ", so it may bring a second assignment: 'EXP'
  // followed by VENDA_EXPORTACAO_LOTE = 1. semNotas detaches both links before the text is built.
  // Both kinds of sale list both notes in the item, yet among the references the indirect export
  // names just the incoming note and the batch just the outgoing one.
  struct Caso {
    std::string categoria;
    bool semNotas;
    std::vector<std::string> linhas;
    std::vector<std::string> referencias;
  } casos[] = {
      {"'EXP', VENDA_EXPORTACAO_INDIRETA = 1", false, duasNotas, entrada},
      {"'EXP', VENDA_EXPORTACAO_LOTE = 1", false, duasNotas, remessa},
      // The drawback act alone when the item names no note.
      {"'EXP', VENDA_EXPORTACAO_INDIRETA = 1",
       true,
       {"INCLUIRPARTE=detExport", "nDraw_I51=20249876543", "SALVARPARTE=detExport"},
       {}},
      {"'EXP'",
       false,
       {"nDraw_I51=20249876543", "nRE_I53=240012345001",
        "chNFe_I54=31240399888777000166550010000004561000004560", "qExport_I55=6.0000"},
       {}},
      {"'EXP'", true, {"nDraw_I51=20249876543"}, {}},
      {"NULL, VENDA_EXPORTACAO_INDIRETA = 1", false, {}, {}},
  };
  // Wider than the fixture's Referencias, which keeps what lies between the markers: this also
  // picks up a reference tag standing outside a group, and so proves that a case expecting no
  // reference has none anywhere.
  auto referencias = [](const std::vector<std::string>& texto) {
    std::vector<std::string> linhas;
    for (const std::string& l : texto)
      if (l.find("Nref") != std::string::npos || l.rfind("refNFe", 0) == 0 ||
          l.find("_BA0") != std::string::npos)
        linhas.push_back(l);
    return linhas;
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.categoria + (caso.semNotas ? " without notes" : ""));
    // Clears both flags, because a case names just the one it needs and the flag of the case
    // before it would otherwise stay on.
    db.exec(
        "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET VENDA_EXPORTACAO_INDIRETA = NULL, "
        "VENDA_EXPORTACAO_LOTE = NULL");
    db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = " + caso.categoria);
    // Points the links at an order item that does not exist instead of deleting them, so the end
    // of the loop can attach them again.
    if (caso.semNotas)
      db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO_EXPORTACAO SET SEQUENCIAL_ITEM_PEDIDO = 0");
    std::vector<std::string> texto = Texto(notas[0]);
    EXPECT_EQ(exportacao(texto), caso.linhas);
    EXPECT_EQ(referencias(texto), caso.referencias);
    // Inside the item, after its own fields.
    if (!caso.linhas.empty()) {
      // The line just before the item's closing marker must be the last export line, which puts
      // the group after the order number and the rest of the item. The enclosing test skips the
      // case without export lines, where there is nothing to place.
      EXPECT_EQ(*(std::find(texto.begin(), texto.end(), std::string("SALVARITEM")) - 1),
                caso.linhas.back());
    }
    // Attaches the links again for the next case, and for the checks after the loop.
    db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO_EXPORTACAO SET SEQUENCIAL_ITEM_PEDIDO = 101");
  }

  // An incoming note without key is named by its parts.
  for (const char* sql : {
           "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = 'EXP'",
           "UPDATE VORTA_MAT.ESTADO SET CODIGO_IBGE = 31 WHERE UF = 'MG'",
           "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, CGC, UF) VALUES (7, "
           "'99.888.777/0001-66', 'MG')",
           "UPDATE VORTA_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = NULL, CODIGO_FORNECEDOR = 7, "
           "NOTA_ENTRADA = 456, SERIE = 'U-2', DATA_EMISSAO = DATE '2024-02-20'",
       })
    db.exec(sql);
  // The indirect export flag comes from the last case of the loop, which left it at 1; the
  // statements above just put the category back to 'EXP'. The parts are derived: state 31 from the
  // supplier's UF, 2402 from the date 2024-02-20, the CNPJ without its punctuation, and series 2
  // from 'U-2', of which the digits alone are kept.
  EXPECT_EQ(referencias(Texto(notas[0])),
            (std::vector<std::string>{"INCLUIRPARTE=Nref", "cUF_BA04=31", "AAMM_BA05=2402",
                                      "CNPJ_BA06=99888777000166", "mod_BA07=01", "serie_BA08=2",
                                      "nNF_BA09=456", "SALVARPARTE=Nref"}));
}

// The demo note with a second item and what invoicing settles beyond the
// taxes: each tag from its item, product or order item; the note's freight,
// insurance, discount and other expenses shared out over the items so that
// they add up to the note's, and every total adding its items.
TEST_F(TextoNFe, AnItemsOwnTagsAndTheTotalsThatAddThem) {
  std::vector<int> notas = Fatura(1);
  // The second item sells 4 at 25, or 100 against the first item's 250, so the shares are 250/350
  // and 100/350. Its approximate tax is set after the update common to both items, so that it
  // alone has a value there.
  for (const char* sql : {
           "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, "
           "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, "
           "VALOR_UNITARIO, VALOR_TOTAL) SELECT 9999, SEQUENCIAL_NOTA_SAIDA, 101, 9, 4, 4, 25, 100 "
           "FROM VORTA_MAT.NOTA_SAIDA",
           "UPDATE VORTA_MAT.NOTA_SAIDA SET FRETE = 10, VALOR_SEGURO = 5, DESCONTO_VALOR = 2.5, "
           "DESPESAS_ACESSORIAS = 0.01",
           "UPDATE VORTA_VEN.PRODUTO SET CEST = '2.001.00'",
           "UPDATE VORTA_VEN.ITEM_PEDIDO SET CODIGO_ITEM_PEDIDO_CLIENTE = 3",
           "UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET CODIGO_SITUACAO_TRIBUTARIA = '040', "
           "CODIGO_BENEFICIO_ICMS = 'MG800001', VALOR_DESONERACAO_BENEFICIO = 12.5, "
           "MOTIVO_DESONERACAO_ICMS = 9, VALOR_TOTAL_TRIBUTOS = 41.5, NUMERO_RECOPI = "
           "'20240315123456789012'",
           "UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET VALOR_APROXIMADO_TRIBUTOS = 30.25 "
           "WHERE ID_ITEM_SAIDA_PRODUTO = 9999",
           // Sold below the fiscal reference price.
           "UPDATE VORTA.CONFIG_VORTA SET TABELA_PAUTA = 7",
           "INSERT INTO VORTA_VEN.ITEM_PRECO (SEQUENCIAL_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO, "
           "SEQUENCIAL_PRODUTO, PRECO) VALUES (1, 7, 9, 31.5)",
       })
    db.exec(sql);
  std::vector<std::string> texto = Texto(notas[0]);
  // A new vector starts at each INCLUIRITEM, and the header before the first one is dropped. Lines
  // after the last SALVARITEM, such as payment and e-mail, fall into the last item; they do no
  // harm to the lookups below, as their names are different.
  std::vector<std::vector<std::string>> itens;
  for (const std::string& l : texto) {
    if (l == "INCLUIRITEM") itens.emplace_back();
    if (!itens.empty() && l != "SALVARITEM") itens.back().push_back(l);
  }
  // Fatal on purpose, because itens[0] and itens[1] are used below without a further check.
  ASSERT_EQ(itens.size(), 2u);
  // Returns "(none)" for a tag that is not written, so it can be told from one written with an
  // empty value. The first line with the name wins.
  auto campo = [](const std::vector<std::string>& linhas, const std::string& nome) {
    for (const std::string& l : linhas)
      if (l.rfind(nome + "=", 0) == 0) return l.substr(nome.size() + 1);
    return std::string("(none)");
  };
  // One row per tag, with the value expected in the first and in the second item. Freight 10 gives
  // 7.14 and 2.86, insurance 5 gives 3.57 and 1.43, discount 2.50 gives 1.79 and 0.71. The single
  // cent of other expenses goes whole to the first item and the second writes no tag. CEST
  // '2.001.00' loses its dots and is filled to seven digits. The second item's 30.25 of
  // approximate tax is preferred to the 41.50 both items hold.
  struct Caso {
    const char* tag;
    const char* primeiro;
    const char* segundo;
  } casos[] = {
      {"CEST_I05c", "0200100", "0200100"},
      {"cBenef_I05f", "MG800001", "MG800001"},
      {"vFrete_I15", "7.14", "2.86"},
      {"vSeg_I16", "3.57", "1.43"},
      {"vDesc_I17", "1.79", "0.71"},
      {"vOutro_I17a", "0.01", "(none)"},
      {"infAdProd_V01", "Pauta Fiscal: Prod.: 9 Valor Pauta: 31.50.",
       "Pauta Fiscal: Prod.: 9 Valor Pauta: 31.50."},
      {"vICMSDeson_N28a", "12.50", "12.50"},
      {"motDesICMS_N28", "9", "9"},
      {"vICMSDeson_N27a", "(none)", "(none)"},
      {"vTotTrib_M02", "41.50", "30.25"},
      {"nRECOPI_LB01", "20240315123456789012", "20240315123456789012"},
      {"xPED_I60", "PC-101", "PC-101"},
      {"nItemPed_I61", "3", "3"},
      {"xPED_I30", "(none)", "(none)"},
      {"indEscala_I05d", "(none)", "(none)"},
      {"CNPJFab_I05e", "(none)", "(none)"},
      {"EXTIPI_I06", "(none)", "(none)"},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(campo(itens[0], caso.tag), caso.primeiro) << caso.tag;
    EXPECT_EQ(campo(itens[1], caso.tag), caso.segundo) << caso.tag;
  }
  // The header's totals against the items above: 250 and 100 of goods, 12.50 twice of relieved
  // ICMS, and 41.50 plus 30.25 of approximate taxes, or 71.75. The shared amounts must come back
  // to the note's own 10.00, 5.00, 2.50 and 0.01, without a cent gained or lost in rounding.
  for (const char* total :
       {"vProd_W07=350.00", "vFrete_W08=10.00", "vSeg_W09=5.00", "vDesc_W10=2.50",
        "vOutro_W15=0.01", "vICMSDeson_W04a=25.00", "vTotTrib_W16a=71.75"})
    EXPECT_TRUE(Tem(texto, total)) << total;

  // The older layout: the benefit code is not sent and the renamed tags go
  // under their old names.
  ParametroNFe("VERSAO_XML", "'3.10'");
  // The database rows are unchanged; the layout version alone moves the relieved ICMS from N28a to
  // N27a and the order's number and item from I60 and I61 to I30 and I31.
  texto = Texto(notas[0]);
  EXPECT_FALSE(Tem(texto, "cBenef_I05f=MG800001"));
  EXPECT_TRUE(Tem(texto, "vICMSDeson_N27a=12.50"));
  EXPECT_FALSE(Tem(texto, "vICMSDeson_N28a=12.50"));
  EXPECT_TRUE(Tem(texto, "xPED_I30=PC-101"));
  EXPECT_TRUE(Tem(texto, "nItemPed_I31=3"));
}

// A company of the simple national regime keeps the CSOSN in the item's
// situation: no CST, the origin of its own column, the credit it grants, and
// no ICMS in the totals but that of a CSOSN 900.
TEST_F(TextoNFe, ASimpleNationalItemWritesItsCsosnAndCredit) {
  std::vector<int> notas = Fatura(1);
  // Regime 1 makes the writer read CODIGO_SITUACAO_TRIBUTARIA as a three-digit CSOSN. '101' is
  // then a code of its own, and no longer origin 1 with CST 01.
  db.exec("UPDATE VORTA_FIS.EMPRESA SET CODIGO_REGIME_TRIBUTARIO = 1");
  // The credit is the item's value at its rate: 2.5 % of 250 is 6.25. Code 102 has the same rate
  // but grants no credit, so neither credit line is expected. Code 900 writes its own ICMS of
  // 30.00, before the CSOSN line, and the credit as well. The total is part of each case because
  // it is a bare 0, without decimals, when no item counts for it.
  struct Caso {
    std::string valores;
    std::vector<std::string> linhas;
    const char* vICMS;
  } casos[] = {
      {"CODIGO_SITUACAO_TRIBUTARIA = '101', ALIQUOTA_ICMS = 2.5",
       {"orig_N11=0", "CSOSN_N12a=101", "pCredSN_N29=2.5000", "vCredICMSSN_N30=6.25"},
       "vICMS_W04=0"},
      {"CODIGO_SITUACAO_TRIBUTARIA = '102', ALIQUOTA_ICMS = 2.5, ORIGEM = 2",
       {"orig_N11=2", "CSOSN_N12a=102"},
       "vICMS_W04=0"},
      {"CODIGO_SITUACAO_TRIBUTARIA = '900', ALIQUOTA_ICMS = 12",
       {"orig_N11=0", "modBC_N13=3", "vBC_N15=250.00", "pICMS_N16=12.0000", "vICMS_N17=30.00",
        "CSOSN_N12a=900", "pCredSN_N29=12.0000", "vCredICMSSN_N30=30.00"},
       "vICMS_W04=30.00"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.valores);
    db.exec("UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET ORIGEM = NULL, " + caso.valores);
    std::vector<std::string> texto = Texto(notas[0]);
    EXPECT_EQ(Tributos(texto), caso.linhas);
    EXPECT_TRUE(Tem(texto, caso.vICMS));
  }
}

// An interstate sale to a final consumer (a recipient without state
// registration) carries the DIFAL split per item, and the note its totals; a
// contributor's note carries neither though the item keeps the values.
TEST_F(TextoNFe, AnInterstateSaleToAConsumerCarriesTheDifal) {
  std::vector<int> notas = Fatura(1);
  // The numbers belong together: the rates differ by 18 - 12 = 6 %, which on 250 is 15.00, and all
  // of it goes to the destination state, leaving the sender 0. The poverty fund is 2 % of 250, or
  // 5.00. They are stored before the first check, so the empty result there is due to the
  // recipient and not to missing values.
  db.exec(
      "UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET CODIGO_SITUACAO_TRIBUTARIA = '000', "
      "ALIQUOTA_ICMS = 12, DIFAL_BASE_ICMS_DESTINO = 250, DIFAL_ALIQUOTA_ICMS_DESTINO = 18, "
      "DIFAL_ALIQUOTA_INTERESTADUAL = 12, DIFAL_PERCENTUAL_PARTILHA = 100, "
      "DIFAL_PERCENTUAL_POBREZA = 2, DIFAL_VALOR_COMBATE_POBREZA = 5, "
      "DIFAL_VALOR_ICMS_DESTINO = 15, DIFAL_VALOR_ICMS_REMETENTE = 0");
  // The first nine lines are the item's and the last three the note's totals. The test below
  // splits the list at index 9, so a line added to the first part moves that index.
  const std::vector<std::string> difal = {
      "vBCUFDest_NA03=250.00",    "vBCFCPUfDest_NA04=250.00", "pFCPUFDest_NA05=2.0000",
      "pICMSUFDest_NA07=18.0000", "pICMSInter_NA09=12.00",    "pICMSInterPart_NA11=100.0000",
      "vFCPUFDest_NA13=5.00",     "vICMSUFDest_NA15=15.00",   "vICMSUFRemet_NA17=0.00",
      "vFCPUFDest_W04c=5.00",     "vICMSUFDest_W04e=15.00",   "vICMSUFRemet_W04g=0.00",
  };
  // Matches by the part of each expected line up to and including "=", so a tag with a wrong value
  // is still collected and then fails the comparison, instead of being taken for absent.
  auto grupo = [&difal](const std::vector<std::string>& texto) {
    std::vector<std::string> linhas;
    for (const std::string& l : texto)
      for (const std::string& d : difal)
        if (l.rfind(d.substr(0, d.find('=') + 1), 0) == 0) linhas.push_back(l);
    return linhas;
  };
  std::vector<std::string> texto = Texto(notas[0]);
  EXPECT_TRUE(Tem(texto, "indIEDest_E16a=1"));
  EXPECT_EQ(grupo(texto), std::vector<std::string>{});

  // Removing the registration is the one change between the two checks. It turns the recipient
  // into a final consumer, indFinal_B25a=1, and with that brings in the group and its totals.
  db.exec("UPDATE VORTA_VEN.ENTIDADE SET INSCRICAO_ESTADUAL = NULL WHERE ID_ENTIDADE = 100");
  texto = Texto(notas[0]);
  EXPECT_TRUE(Tem(texto, "indFinal_B25a=1"));
  // The totals belong to the header, which is written before the items, so the last part of the
  // list is expected first.
  std::vector<std::string> esperado(difal.begin() + 9, difal.end());  // the header's, first
  esperado.insert(esperado.end(), difal.begin(), difal.begin() + 9);
  EXPECT_EQ(grupo(texto), esperado);
}

// The text of a note reads its items, their groups and their totals by the
// note: no table of the plant is walked through.
TEST_F(TextoNFe, TheTextSeeksItsRowsAtPlantScale) {
  std::vector<int> notas = Fatura(1);
  // Makes the sale an indirect export, so that the queries for the export links and their
  // references run under the check too.
  db.exec(
      "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = 'EXP', "
      "VENDA_EXPORTACAO_INDIRETA = 1");
  // The large tables' statistics are loaded before the text is built, since the plans are chosen
  // from them; on the few demo rows a full scan would look cheap.
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  // The lines are thrown away: the statements run while building them are what is checked. The key
  // is written within the same call, so its procedure is run there as well.
  SemVarreduras(db.connection(), grandes, {}, [&] { Texto(notas[0]); });
}

// The demo note turned into an incoming supplies note: the note it
// complements and the company's own notes its documents name go among its
// references (those it returns only once, in their own group), and its
// category must know how to reverse it.
TEST_F(TextoNFe, AnIncomingNoteNamesTheNotesItComplementsAndRelates) {
  std::vector<int> notas = Fatura(1);
  const Variant nota(notas[0]);
  // Copies number, series and date from the outgoing note while it still points to this NF-e; the
  // first statement of the list below moves it to 9005. FINALIDADE_EMISSAO = 2 marks the note as
  // complementary.
  db.exec(
      "UPDATE VORTA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0, ORIGEM = 'ES', "
      "FINALIDADE_EMISSAO = 2, (NUMERO, SERIE, DATA_EMISSAO) = (SELECT NOTA_SAIDA, SERIE, "
      "DATA_EMISSAO FROM VORTA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :N) WHERE ID_NOTA_FISCAL = :N",
      {{"N", nota}});
  // Note 60 is the one complemented and has just the key typed on it. The documents row is built
  // by a SELECT over the outgoing notes with a fixed id of 1, so it counts on there being one
  // outgoing note at this point.
  for (const char* sql : {
           // The company's own outgoing note, named by the documents once
           // returned and once not.
           "UPDATE VORTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 9005",
           "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CHAVE_ACESSO, SITUACAO) VALUES "
           "(9005, '31240311222333000181550010000000051000000057', 'A')",
           "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, "
           "DESCRICAO) VALUES (4, 'COMPRA DE SUPRIMENTOS')",
           "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
           "CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, CHAVE_ACESSO_NFE) VALUES (60, 1, 7, 300, "
           "'1', '31240399888777000166550010000003001000003005')",
           "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, "
           "SEQUENCIAL_NOTA_ENTRADA, NOTA_SAIDA_RELACIONADA, TIPO) SELECT 1, 70, "
           "SEQUENCIAL_NOTA_SAIDA, 'S' FROM VORTA_MAT.NOTA_SAIDA",
       })
    db.exec(sql);
  // The complemented note is not linked by id: supplier 7, number 300 and series '1' lead to note
  // 60, whose typed key is the one expected.
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
      "CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, ID_NOTA_FISCAL, NOTA_COMPLEMENTO, "
      "SERIE_COMPLEMENTO, SEQUENCIAL_CATEGORIA_ENTRADA) VALUES (70, 1, 7, 301, '1', :N, 300, "
      "'1', 4)",
      {{"N", nota}});
  // Opening and closing markers are matched alike by "Nref", so a group without a key, or a key
  // outside its group, would show up in the comparison.
  auto referencias = [](const std::vector<std::string>& texto) {
    std::vector<std::string> linhas;
    for (const std::string& l : texto)
      if (l.find("Nref") != std::string::npos || l.rfind("refNFe", 0) == 0) linhas.push_back(l);
    return linhas;
  };
  const std::vector<std::string> complemento = {
      "INCLUIRPARTE=Nref", "refNFe_BA02=31240399888777000166550010000003001000003005",
      "SALVARPARTE=Nref"};
  const std::vector<std::string> saida = {
      "INCLUIRPARTE=Nref", "refNFe_BA02=31240311222333000181550010000000051000000057",
      "SALVARPARTE=Nref"};
  // The complemented note comes first and the related one after it; swapping the groups would
  // fail.
  std::vector<std::string> esperado = complemento;
  esperado.insert(esperado.end(), saida.begin(), saida.end());
  EXPECT_EQ(referencias(Texto(notas[0])), esperado);

  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL_DEVOLUCAO (ID_NOTA_FISCAL, CHAVE_ACESSO_DEVOLVIDA) "
      "VALUES (:N, '31240311222333000181550010000000051000000057')",
      {{"N", nota}});
  // The same key is now known from two sources, the incoming note's documents and the returned
  // notes, yet the expected text does not change: one group, in the same place.
  EXPECT_EQ(referencias(Texto(notas[0])), esperado);
  // With the return row gone and 9005 no longer in situation 'A', the related note is left out,
  // while the complemented one stays. Both steps are needed, since the return row names the key by
  // itself.
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = 9005");
  db.exec("DELETE FROM VORTA_NFE.NOTA_FISCAL_DEVOLUCAO");
  EXPECT_EQ(referencias(Texto(notas[0])), complemento);

  // A category that moves no stock on entry must name how it is reversed.
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ATUALIZA_ESTOQUE_ENTRADA = 'N'");
  // A text written without complaint is reported by ADD_FAILURE; an exception of another type
  // leaves the test and fails it. The message is compared in full, with its "\r" and the category
  // as number and description, "4-COMPRA DE SUPRIMENTOS".
  try {
    Texto(notas[0]);
    ADD_FAILURE() << "written without a reversing movement";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              "Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação "
              "de Estorno(Saída) na Categoria da Nota!\rCategoria de Entrada: 4-COMPRA DE "
              "SUPRIMENTOS");
  }
  // Naming the reversing movement is enough to lift the refusal: the category still moves no stock
  // on entry. The log read below is that of the form which Texto created and kept.
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET TIPO_MOVIMENTACAO_CANCELAMENTO = 12");
  EXPECT_NO_THROW(Texto(notas[0]));
  EXPECT_EQ(Log(*F_eDoc).back(), "Categoria da Nota de Entrada Validada!!");
}

// A return note names the documents it gives back: an NF-e or a CT-e by its
// key, a paper note and a producer's note by their parts, under the names of
// the configured layout; a row that names nothing writes nothing.
TEST_F(TextoNFe, AReturnNoteNamesItsDocumentsByKeyOrByTheirParts) {
  std::vector<int> notas = Fatura(1);
  const Variant nota(notas[0]);
  // The references by parts carry the state's IBGE code, cUF 31, which is looked up from the 'MG'
  // on the rows below.
  db.exec("UPDATE VORTA_MAT.ESTADO SET CODIGO_IBGE = 31 WHERE UF = 'MG'");
  // The rows are inserted in an order other than the one they are written in: the paper and
  // producer's notes go in first but come out last, after both keys. What a key refers to is read
  // from its model digits, 55 for an NF-e and 57 for a CT-e. The last row has just the note's id
  // and must leave no empty group.
  for (const char* sql : {
           "INSERT INTO VORTA_NFE.NOTA_FISCAL_DEVOLUCAO (ID_NOTA_FISCAL, TIPO, UF, CNPJ_CPF, "
           "DATA_EMISSAO, SERIE, NUMERO) VALUES (:N, 'N', 'MG', '99.888.777/0001-66', 45350, "
           "'1', 55)",
           "INSERT INTO VORTA_NFE.NOTA_FISCAL_DEVOLUCAO (ID_NOTA_FISCAL, TIPO, UF, CNPJ_CPF, "
           "INSCRICAO_ESTADUAL, DATA_EMISSAO, NUMERO) VALUES (:N, 'P', 'MG', '529.982.247-25', "
           "'001.234.567/0088', 45350, 4512)",
           "INSERT INTO VORTA_NFE.NOTA_FISCAL_DEVOLUCAO (ID_NOTA_FISCAL, CHAVE_ACESSO_DEVOLVIDA) "
           "VALUES (:N, '31240355555555000155570010000001231000001230')",
           "INSERT INTO VORTA_NFE.NOTA_FISCAL_DEVOLUCAO (ID_NOTA_FISCAL, CHAVE_ACESSO_DEVOLVIDA) "
           "VALUES (:N, '31240311222333000181550010000000051000000057')",
           "INSERT INTO VORTA_NFE.NOTA_FISCAL_DEVOLUCAO (ID_NOTA_FISCAL) VALUES (:N)",
       })
    db.exec(sql, {{"N", nota}});
  // The groups' fields, each group closed by its marker.
  auto referencias = [&] {
    std::vector<std::string> linhas = Referencias(Texto(notas[0]));
    std::erase(linhas, std::string("INCLUIRPARTE=Nref"));
    return linhas;
  };
  // The day number 45350 comes out as AAMM 2402. The length of the document chooses the tag: 14
  // digits go as CNPJ_BA06, 11 as CPF_BA14. Punctuation is removed from the document and the
  // registration, and the producer's note without a series is written with series 0.
  EXPECT_EQ(referencias(),
            (std::vector<std::string>{
                "refNFe_BA02=31240311222333000181550010000000051000000057", "SALVARPARTE=Nref",
                "refCTe_BA19=31240355555555000155570010000001231000001230", "SALVARPARTE=Nref",
                "cUF_BA04=31", "AAMM_BA05=2402", "CNPJ_BA06=99888777000166", "mod_BA07=01",
                "serie_BA08=1", "nNF_BA09=55", "SALVARPARTE=Nref", "cUF_BA11=31", "AAMM_BA12=2402",
                "CPF_BA14=52998224725", "IE_BA15=0012345670088", "mod_BA16=04", "serie_BA17=0",
                "nNF_BA18=4512", "SALVARPARTE=Nref"}));
  // The same rows under the older names. Two tags do not change: refCTe_BA19 and the producer's
  // nNF_BA18 keep their names in both layouts, so the renaming cannot be taken as a rule for the
  // whole group.
  ParametroNFe("VERSAO_XML", "'3.10'");
  EXPECT_EQ(referencias(),
            (std::vector<std::string>{
                "refNFe_B13=31240311222333000181550010000000051000000057", "SALVARPARTE=Nref",
                "refCTe_BA19=31240355555555000155570010000001231000001230", "SALVARPARTE=Nref",
                "cUF_B15=31", "AAMM_B16=2402", "CNPJ_B17=99888777000166", "mod_B18=01",
                "serie_B19=1", "nNF_B20=55", "SALVARPARTE=Nref", "cUF_B20b=31", "AAMM_B20c=2402",
                "CPF_B20e=52998224725", "IE_B20f=0012345670088", "mod_B20g=04", "serie_B20h=0",
                "nNF_BA18=4512", "SALVARPARTE=Nref"}));
}

// A return note names what it gives back: a note by its key, a fiscal
// printer's coupon by its model, its sale point's printer and its counter, an
// NFC-e or CF-e SAT by its key; other coupons are not referenced.
TEST_F(TextoNFe, AReturnNoteNamesTheCouponsItGivesBack) {
  std::vector<int> notas = Fatura(1);
  const Variant nota(notas[0]);
  // The document model reaches a coupon in two ways, through ID_MODELO_DOCUMENTO_EFD for the first
  // and as a code on the coupon for the others. The printer's number is not on the coupon:
  // nECF_BA22=3 comes from sale point 7.
  for (
      const char* sql : {
          "INSERT INTO VORTA_PDV.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO) VALUES "
          "(1, '65')",
          "INSERT INTO VORTA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, NUMERO_ECF) VALUES (7, 1, 3)",
          // An NFC-e by its document model, a SAT coupon and two printers'
          // coupons by the code they were issued under, a coupon as NF-e.
          "INSERT INTO VORTA_PDV.CUPOM (ID_CUPOM, SEQUENCIAL_PDV, NUMERO_CUPOM, "
          "ID_MODELO_DOCUMENTO_EFD, CHAVE_ACESSO) VALUES (11, 7, 501, 1, "
          "'31240311222333000181650010000005011000005010')",
          "INSERT INTO VORTA_PDV.CUPOM (ID_CUPOM, SEQUENCIAL_PDV, NUMERO_CUPOM, "
          "CODIGO_MODELO_DOCUMENTO, CHAVE_ACESSO) VALUES (12, 7, 502, '59', "
          "'35240311222333000181590001234560005021234567')",
          "INSERT INTO VORTA_PDV.CUPOM (ID_CUPOM, SEQUENCIAL_PDV, NUMERO_CUPOM, "
          "CODIGO_MODELO_DOCUMENTO) VALUES (13, 7, 1234, '2D')",
          "INSERT INTO VORTA_PDV.CUPOM (ID_CUPOM, SEQUENCIAL_PDV, NUMERO_CUPOM, "
          "CODIGO_MODELO_DOCUMENTO) VALUES (14, 7, 88, '2B')",
          "INSERT INTO VORTA_PDV.CUPOM (ID_CUPOM, SEQUENCIAL_PDV, NUMERO_CUPOM, "
          "CODIGO_MODELO_DOCUMENTO, CHAVE_ACESSO) VALUES (15, 7, 503, '55', "
          "'31240311222333000181550010000005031000005035')",
      })
    db.exec(sql);
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL_DEVOLUCAO (ID_NOTA_FISCAL, CHAVE_ACESSO_DEVOLVIDA) "
      "VALUES (:N, '31240311222333000181550010000000051000000057')",
      {{"N", nota}});
  // Inserted from the highest id down, against the order expected below, so the test does not pass
  // merely because rows come back as they went in.
  for (int cupom : {15, 14, 13, 12, 11})
    db.exec(
        "INSERT INTO VORTA_NFE.NOTA_FISCAL_DEVOLUCAO (ID_NOTA_FISCAL, ID_CUPOM) VALUES (:N, :C)",
        {{"N", nota}, {"C", Variant(cupom)}});
  // The returned note comes first, then the printers' coupons 13 and 14, then those with a key, 11
  // and 12. Coupon 15, issued under model 55, has a key but gets no group. The coupon's own number
  // is the counter: 1234 gives nCOO_BA23=1234.
  EXPECT_EQ(Referencias(Texto(notas[0])),
            (std::vector<std::string>{
                "INCLUIRPARTE=Nref", "refNFe_BA02=31240311222333000181550010000000051000000057",
                "SALVARPARTE=Nref", "INCLUIRPARTE=Nref", "mod_BA21=2D", "nECF_BA22=3",
                "nCOO_BA23=1234", "SALVARPARTE=Nref", "INCLUIRPARTE=Nref", "mod_BA21=2B",
                "nECF_BA22=3", "nCOO_BA23=88", "SALVARPARTE=Nref", "INCLUIRPARTE=Nref",
                "refNFe_BA02=31240311222333000181650010000005011000005010", "SALVARPARTE=Nref",
                "INCLUIRPARTE=Nref", "refNFe_BA02=35240311222333000181590001234560005021234567",
                "SALVARPARTE=Nref"}));
}

// The incoming note of a client's return of goods it was sold for indirect
// export names the outgoing notes of that kind it gives back, once, though
// among its returned documents.
TEST_F(TextoNFe, AClientsReturnOfAnIndirectExportNamesTheNotesItGivesBack) {
  std::vector<int> notas = Fatura(1);
  const Variant nota(notas[0]);
  // From here the outgoing note has the key of NF-e 9005, the one expected among the references,
  // while notas[0] is the client's return.
  ComoNotaEntrada(notas[0], "DS");
  // The return, 4, joins incoming note 70 to the outgoing note it gives back; the writer has to
  // pass through both rows to find the key.
  for (const char* sql : {
           "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, "
           "SEQUENCIAL_NOTA_ENTRADA) VALUES (4, 70)",
           "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE, "
           "SEQUENCIAL_NOTA_SAIDA) SELECT 4, SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA",
       })
    db.exec(sql);
  auto referencias = [&] {
    std::vector<std::string> linhas;
    for (const std::string& l : Texto(notas[0]))
      if (l.find("Nref") != std::string::npos || l.rfind("refNFe", 0) == 0) linhas.push_back(l);
    return linhas;
  };
  const std::vector<std::string> devolvida = {
      "INCLUIRPARTE=Nref", "refNFe_BA02=31240311222333000181550010000000051000000057",
      "SALVARPARTE=Nref"};
  // The link to the returned note is already in place, so the empty list shows that an ordinary
  // sale's return is not named through it. Changing the category is what brings the reference in.
  EXPECT_TRUE(referencias().empty());
  db.exec(
      "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = 'EXP', VENDA_EXPORTACAO_INDIRETA = 1");
  EXPECT_EQ(referencias(), devolvida);
  // Gives the same key a second source. The list must stay as it was, with one group and not two.
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL_DEVOLUCAO (ID_NOTA_FISCAL, CHAVE_ACESSO_DEVOLVIDA) "
      "VALUES (:N, '31240311222333000181550010000000051000000057')",
      {{"N", nota}});
  EXPECT_EQ(referencias(), devolvida);
}

// A cattle purchase's incoming note names the producer's notes among its
// documents: a producer's NF-e by its key, a paper note by its parts (the
// property's registration before the producer's own).
// An incoming note is paid as the clerk chose on it (the SEFAZ means of
// payment and its text), "99" when nothing was chosen.
TEST_F(TextoNFe, AnIncomingNoteIsPaidByTheMeansChosenOnIt) {
  std::vector<int> notas = Fatura(1);
  ComoNotaEntrada(notas[0], "FE");
  // The amount paid is the note's total, which the invoiced demo note does not bring to its NF-e
  // row by itself in this setup; it is set here so that VPAG_YA03 has a known value.
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET VALOR_TOTAL = 250 WHERE ID_NOTA_FISCAL = :N",
          {{"N", Variant(notas[0])}});
  // A null pointer stands for a column set to NULL, and the strings carry their SQL quotes. With
  // nothing chosen the means is 99 without a text; the text line appears between the two others
  // when one was typed.
  struct Caso {
    const char *forma, *descricao;
    std::vector<std::string> esperado;
  } casos[] = {
      {nullptr, nullptr, {"TPAG_YA02=99", "VPAG_YA03=250.00"}},
      {"'15'", nullptr, {"TPAG_YA02=15", "VPAG_YA03=250.00"}},
      {"'99'",
       "'PERMUTA DE GADO'",
       {"TPAG_YA02=99", "xPag_YA02a=PERMUTA DE GADO", "VPAG_YA03=250.00"}},
  };
  for (const Caso& c : casos) {
    // The trace needs a string, so a missing means is shown by a word and not by the null pointer.
    SCOPED_TRACE(c.forma ? c.forma : "nenhuma");
    // The text starts as a std::string so that the pieces after it can be joined with +; the
    // conditionals are in parentheses because + binds tighter than ?:.
    db.exec(std::string("UPDATE VORTA_MAT.NOTA_ENTRADA SET FORMA_PGTO_SEFAZ = ") +
            (c.forma ? c.forma : "NULL") + ", DESC_MEIO_PAGAMENTO_SEFAZ = " +
            (c.descricao ? c.descricao : "NULL") + " WHERE SEQUENCIAL_NOTA_ENTRADA = 70");
    EXPECT_EQ(Campos(Texto(notas[0]), {"TPAG_YA02", "xPag_YA02a", "VPAG_YA03"}), c.esperado);
  }
}

// Three documents hang on the incoming note and two come out: those of TIPO 'P', one by its parts
// and one by its key. The third has a key as well but is of TIPO 'C', so having a key is not
// enough to be named here.
TEST_F(TextoNFe, AnIncomingNoteNamesTheProducersNotes) {
  std::vector<int> notas = Fatura(1);
  const Variant nota(notas[0]);
  db.exec(
      "UPDATE VORTA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0, ORIGEM = 'ES' WHERE "
      "ID_NOTA_FISCAL = :N",
      {{"N", nota}});
  // The producer has registration 0012345670088 and the property 001.234.567/0099, so the IE_BA15
  // ending in 0099 shows which one was taken. The series is null on the producer's note and comes
  // out as 0.
  for (
      const char* sql : {
          "UPDATE VORTA_MAT.ESTADO SET CODIGO_IBGE = 31 WHERE UF = 'MG'",
          "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
          "CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE) VALUES (70, 1, 7, 301, '1')",
          "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, UF, INSCRICAO_ESTADUAL) "
          "VALUES (300, 'JOAO PECUARISTA', '529.982.247-25', 'MG', '0012345670088')",
          "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, "
          "DESCRICAO, INSCRICAO_PRODUTOR) VALUES (5, 300, 'FAZENDA BOA VISTA', '001.234.567/0099')",
          "INSERT INTO VORTA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ENTIDADE, "
          "NUMERO_NOTA_FISCAL_PRODUTOR, SERIE, DATA_EMISSAO) VALUES (9, 300, 4512, NULL, 45350)",
          // A paper note of the producer, with the property it left.
          "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, "
          "SEQUENCIAL_NOTA_ENTRADA, ID_NOTA_FISCAL_PRODUTOR, NP_ID_PROPRIEDADE_RURAL, TIPO) "
          "VALUES (1, 70, 9, 5, 'P')",
          // The producer's own NF-e.
          "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, "
          "SEQUENCIAL_NOTA_ENTRADA, NP_CHAVE_ACESSO, TIPO) VALUES (2, 70, "
          "'31240252998224725550010000045131000045132', 'P')",
          // Other documents of the note are not the producer's.
          "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, "
          "SEQUENCIAL_NOTA_ENTRADA, NP_CHAVE_ACESSO, TIPO) VALUES (3, 70, "
          "'31240299888777000166550010000003001000003005', 'C')",
      })
    db.exec(sql);
  // The incoming note is tied to the NF-e last, after its documents exist. Nothing is built before
  // this, so the first text already finds the whole set.
  db.exec(
      "UPDATE VORTA_MAT.NOTA_ENTRADA SET ID_NOTA_FISCAL = :N WHERE SEQUENCIAL_NOTA_ENTRADA = 70",
      {{"N", nota}});
  // The paper note comes before the key. The comparison is case-sensitive, and the producer's key
  // is written as REFNFE_BA02 in capitals, unlike the refNFe_BA02 of the other sources; a filter
  // on "refNFe" would miss it, while the cut by markers does not.
  EXPECT_EQ(Referencias(Texto(notas[0])),
            (std::vector<std::string>{
                "INCLUIRPARTE=Nref", "cUF_BA11=31", "AAMM_BA12=2402", "CPF_BA14=52998224725",
                "IE_BA15=0012345670099", "mod_BA16=04", "serie_BA17=0", "nNF_BA18=4512",
                "SALVARPARTE=Nref", "INCLUIRPARTE=Nref",
                "REFNFE_BA02=31240252998224725550010000045131000045132", "SALVARPARTE=Nref"}));
}

// The ICMS the order retained on its interstate freight goes as the
// transport's retention group; an order without it writes none.
TEST_F(TextoNFe, TheFreightsRetainedIcmsIsTheTransportsRetentionGroup) {
  std::vector<int> notas = Fatura(1);
  // Here the tag names drive the outer loop, so the result follows this list and not the text. The
  // test therefore fixes which lines are written and their values, but not their order in the
  // transport.
  auto retencao = [](const std::vector<std::string>& texto) {
    std::vector<std::string> linhas;
    for (const char* campo : {"vServ_X12=", "vBCRet_X13=", "pICMSRet_X14=", "vICMSRet_X15=",
                              "CFOP_X16=", "cMunFG_X17="})
      for (const std::string& l : texto)
        if (l.rfind(campo, 0) == 0) linhas.push_back(l);
    return linhas;
  };
  EXPECT_TRUE(retencao(Texto(notas[0])).empty());
  // 12 % of 350 is the 42 retained. The municipality is not part of the order's columns here:
  // cMunFG_X17 repeats the 3170107 that the header gives in cMunFG_B12.
  db.exec(
      "UPDATE VORTA_VEN.PEDIDO SET FRETE_VALOR_SERVICO_RETENCAO = 350, "
      "FRETE_BASE_ICMS_RETENCAO = 350, FRETE_ALIQUOTA_ICMS_RETENCAO = 12, "
      "FRETE_VALOR_ICMS_RETENCAO = 42, FRETE_CFOP_RETENCAO = 5932");
  EXPECT_EQ(
      retencao(Texto(notas[0])),
      (std::vector<std::string>{"vServ_X12=350.00", "vBCRet_X13=350.00", "pICMSRet_X14=12.00",
                                "vICMSRet_X15=42.00", "CFOP_X16=5932", "cMunFG_X17=3170107"}));
  // Just the retained amount is set to zero. The service value, base, rate and CFOP stay filled,
  // so it is the amount that decides whether the group is written.
  db.exec("UPDATE VORTA_VEN.PEDIDO SET FRETE_VALOR_ICMS_RETENCAO = 0");
  EXPECT_TRUE(retencao(Texto(notas[0])).empty());
}

// The issuer names its registration as tax substitute in the recipient's
// state (SP) only on a note that charges ST, and not another state's.
TEST_F(TextoNFe, AnStNoteNamesTheIssuersSubstituteRegistrationOfTheRecipientsState) {
  std::vector<int> notas = Fatura(1);
  // Looks at the line straight after the issuer's IE, so a substitute registration written
  // anywhere else counts as missing. An empty string means there is none.
  auto iest = [&] {
    std::vector<std::string> texto = Texto(notas[0]);
    auto ie = std::find(texto.begin(), texto.end(), std::string("IE_C17=123456789"));
    EXPECT_NE(ie, texto.end());
    // The whole || expression is the condition of the ?:. Its first half keeps ie from being
    // dereferenced when the IE line is not found, a case the EXPECT above reports without stopping
    // the lambda.
    return ie == texto.end() || (ie + 1)->rfind("IEST_C18=", 0) != 0 ? std::string() : *(ie + 1);
  };
  db.exec(
      "INSERT INTO VORTA_FIS.EMPRESA_INSCRICAO_ST (CODIGO_EMPRESA, UF, INSCRICAO_ESTADUAL) VALUES "
      "(1, 'SP', '111.222.333.119')");
  db.exec(
      "INSERT INTO VORTA_FIS.EMPRESA_INSCRICAO_ST (CODIGO_EMPRESA, UF, INSCRICAO_ESTADUAL) VALUES "
      "(1, 'GO', '10.999.888-7')");
  // Both states' registrations exist by now, so the empty result is due to the note charging no
  // ST.
  EXPECT_EQ(iest(), "");
  db.exec(
      "UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET CODIGO_SITUACAO_TRIBUTARIA = '010', "
      "ALIQUOTA_ICMS = 12, BASE_ICMS_ST = 350, ALIQUOTA_ICMS_ST = 18, VALOR_ICMS_ST = 33");
  EXPECT_EQ(iest(), "IEST_C18=111222333119");
  // GO's registration is still there, so this shows that another state's is not used in its place.
  db.exec("DELETE FROM VORTA_FIS.EMPRESA_INSCRICAO_ST WHERE UF = 'SP'");
  EXPECT_EQ(iest(), "");
}

// The vehicle's and the trailer's plates, states and transporter
// registration go only where the company sends the transport of notes
// leaving its municipality, or the note stays within it.
TEST_F(TextoNFe, TheVehiclesRegistrationsFollowTheTransportRule) {
  std::vector<int> notas = Fatura(1);
  // The trailer's state is set here without its plate on purpose: the first check expects no
  // UF_X24 until the plate is there.
  for (const char* sql : {
           "INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, "
           "UF_PLACA, RNTRC) VALUES (30, 'CAVALO 1', 'ABC1D23', 'MG', '12345678')",
           "UPDATE VORTA_VEN.ROMANEIO SET CODIGO_VEICULO = 30, UF_PLACA_CARRETA = 'GO'",
       })
    db.exec(sql);
  // Asks for all five tags at once, so a stray state or plate is seen as well as a missing one.
  auto veiculo = [&] {
    return Campos(Texto(notas[0]), {"placa_X19", "UF_X20", "RNTC_X21", "placa_X23", "UF_X24"});
  };
  // Without a trailer its state is not sent either.
  EXPECT_EQ(veiculo(),
            (std::vector<std::string>{"placa_X19=ABC1D23", "UF_X20=MG", "RNTC_X21=12345678"}));
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET PLACA_CARRETA = 'XYZ9A88'");
  const std::vector<std::string> todos = {"placa_X19=ABC1D23", "UF_X20=MG", "RNTC_X21=12345678",
                                          "placa_X23=XYZ9A88", "UF_X24=GO"};
  EXPECT_EQ(veiculo(), todos);
  // The company is in municipality 3170107 and the client in 3550308, so the note leaves the
  // municipality and with this parameter loses all five lines, the truck's as well as the
  // trailer's.
  ParametroVendas("NAO_ENVIAR_TRANSP_OP_INTERMUN", "1");
  EXPECT_TRUE(veiculo().empty());
  // Moves the client into the company's own municipality with the parameter still on, and the
  // lines come back.
  db.exec("UPDATE VORTA_VEN.ENTIDADE SET CODIGO_MUNICIPIO = 3170107 WHERE ID_ENTIDADE = 100");
  EXPECT_EQ(veiculo(), todos);
}

// A layout of version 2.00 has the dates without time zone and the time of
// leaving apart, and the payment indicator; 3.10 the dates with their zone.
TEST_F(TextoNFe, TheLayoutVersionChoosesHowTheDatesAreWritten) {
  std::vector<int> notas = Fatura(1);
  // Dates count in days, so 0.6 adds 14.4 hours to an emission at midnight: 14:24:00. A time that
  // differs from midnight is needed to see that 2.00 moves it to hSaiEnt_B10a.
  db.exec(
      "UPDATE VORTA_NFE.NOTA_FISCAL SET DATA_SAIDA_ENTRADA = DATA_EMISSAO + 0.6 WHERE "
      "ID_NOTA_FISCAL = :N",
      {{"N", Variant(notas[0])}});
  // Asks for the names of all versions together. A layout that wrote both dEmi_B09 and dhEmi_B09,
  // or kept indPag_B05 in 4.00, would show an extra line; the "=" in the match keeps the two date
  // names apart.
  auto datas = [&] {
    return Campos(Texto(notas[0]), {"versao_A02", "indPag_B05", "dEmi_B09", "dhEmi_B09",
                                    "dSaiEnt_B10", "dhSaiEnt_B10", "hSaiEnt_B10a"});
  };
  struct Caso {
    const char* versao;
    std::vector<std::string> linhas;
  } casos[] = {
      {"'2.00'",
       {"versao_A02=2.00", "indPag_B05=1", "dEmi_B09=2024-03-15", "dSaiEnt_B10=2024-03-15",
        "hSaiEnt_B10a=14:24:00"}},
      {"'3.10'",
       {"versao_A02=3.10", "indPag_B05=1", "dhEmi_B09=2024-03-15T00:00:00-03:00",
        "dhSaiEnt_B10=2024-03-15T14:24:00-03:00"}},
      {"'4.00'",
       {"versao_A02=4.00", "dhEmi_B09=2024-03-15T00:00:00-03:00",
        "dhSaiEnt_B10=2024-03-15T14:24:00-03:00"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.versao);
    ParametroNFe("VERSAO_XML", caso.versao);
    EXPECT_EQ(datas(), caso.linhas);
  }
}

// The note's times carry the offset of the company's state.
TEST_F(TextoNFe, TheTimesCarryTheZoneOfTheCompanysState) {
  std::vector<int> notas = Fatura(1);
  // Each zone is set for the company and the text built again on the same note. The hour stays
  // 00:00:00 throughout: the offset is added to the stored local time, which is not converted.
  for (const Fuso& fuso : kFusos) {
    SCOPED_TRACE(fuso.doEstado);
    FusoDaEmpresa(fuso.doEstado);
    EXPECT_EQ(
        Campos(Texto(notas[0]), {"dhEmi_B09"}),
        (std::vector<std::string>{std::string("dhEmi_B09=2024-03-15T00:00:00") + fuso.escrito}));
  }
}

// An invoiced note carries its order's text for the contributor, and the
// recipient's SUFRAMA registration.
TEST_F(TextoNFe, AnInvoicedNoteCarriesItsContributorTextAndTheClientsSuframa) {
  std::vector<int> notas = Fatura(1);
  // Checked before the order has a text, so that the pair found afterwards is known to come from
  // OBS_CONT.
  EXPECT_FALSE(Tem(Texto(notas[0]), "xCampo_Z05=Filial"));
  db.exec("UPDATE VORTA_VEN.PEDIDO SET OBS_CONT = ' FILIAL UBERLANDIA '");
  db.exec("UPDATE VORTA_FIN.CLIENTE SET SUFRAMA = '200123456'");
  // The text was stored with a blank at each end and is expected without them.
  std::vector<std::string> texto = Texto(notas[0]);
  auto campo = std::find(texto.begin(), texto.end(), std::string("xCampo_Z05=Filial"));
  // Fatal, because the next line reads the element after campo.
  ASSERT_NE(campo, texto.end());
  EXPECT_EQ(*(campo + 1), "xTexto_Z06=FILIAL UBERLANDIA");
  // The registration belongs right after the recipient's IE, so the line after it is read instead
  // of searching the whole text.
  EXPECT_EQ(*(std::find(texto.begin(), texto.end(), std::string("IE_E17=111222333444")) + 1),
            "ISUF_E18=200123456");
}

// An export's header tells where its goods board and leave the country: the
// boarding port of the note, else of its order, for a normal note of an
// export category; of the note a complementary note complements; nothing for
// an operation outside the 7 group, another category or no port. After the
// billing, before the contributor's text and the items.
TEST_F(TextoNFe, AnExportNoteNamesWhereItsGoodsLeaveTheCountry) {
  std::vector<int> notas = Fatura(1);
  // Note 8001, with its NF-e 9002 and port 2, is there for the complementary case, which takes the
  // port of the note it refers to. The order's text is filled so that a contributor line follows
  // the export lines and their place can be checked.
  for (const char* sql : {
           "INSERT INTO VORTA_VEN.PORTO (SEQUENCIAL_PORTO, DESCRICAO, UF) VALUES "
           "(1, 'Porto de Santos', 'SP')",
           "INSERT INTO VORTA_VEN.PORTO (SEQUENCIAL_PORTO, DESCRICAO, UF) VALUES "
           "(2, 'Porto de Paranaguá', 'PR')",
           "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, "
           "SEQUENCIAL_PORTO) VALUES (8001, 9002, 2)",
           "UPDATE VORTA_VEN.PEDIDO SET OBS_CONT = 'EXPORTACAO'",
       })
    db.exec(sql);
  const std::vector<std::string> santos = {"UFSaidaPais_ZA02=SP",
                                           "xLocExporta_ZA03=Porto de Santos"};
  // que names the case in a failure, sql holds what differs from the base state and linhas the two
  // expected lines, the state first. Ports 1 and 2 are in different states, so the result tells
  // where the port came from: PR can come just from the order or from the complemented note.
  struct Caso {
    const char* que;
    std::vector<const char*> sql;
    std::vector<std::string> linhas;
  } casos[] = {
      {"a direct export", {}, santos},
      {"a layout of version 3",
       {"UPDATE VORTA_NFE.PARAMETROS SET VERSAO_XML = '3.10'"},
       {"UFEmbarq_ZA02=SP", "xLocEmbarq_ZA03=Porto de Santos"}},
      {"the order's port",
       {"UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_PORTO = NULL "
        "WHERE ID_NOTA_FISCAL = :N",
        "UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_PORTO = 2"},
       {"UFSaidaPais_ZA02=PR", "xLocExporta_ZA03=Porto de Paranaguá"}},
      {"no port",
       {"UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_PORTO = NULL "
        "WHERE ID_NOTA_FISCAL = :N"},
       {}},
      {"a sale in the country",
       {"UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_NATUREZA_OPERACAO = "
        "'5101' WHERE ID_NOTA_FISCAL = :N"},
       {}},
      {"another category", {"UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = NULL"}, {}},
      {"a complementary note",
       {"UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = NULL",
        "UPDATE VORTA_NFE.NOTA_FISCAL SET FINALIDADE_EMISSAO = 2 "
        "WHERE ID_NOTA_FISCAL = :N",
        "UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_PORTO = NULL, "
        "ID_NOTA_FISCAL_REFERENCIA = 9002 WHERE ID_NOTA_FISCAL = :N"},
       {"UFSaidaPais_ZA02=PR", "xLocExporta_ZA03=Porto de Paranaguá"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    // Puts back the base state before each case: an export category, layout 4.00, a normal note of
    // nature 7101 with port 1, and no port on the order. The cases change these same columns, so
    // without this each would inherit the changes of the one before. The updates of NOTA_SAIDA
    // name :N, which leaves note 8001 with its port 2.
    for (const char* sql : {
             "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = 'EXP'",
             "UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_PORTO = NULL",
             "UPDATE VORTA_NFE.PARAMETROS SET VERSAO_XML = '4.00'",
             "UPDATE VORTA_NFE.NOTA_FISCAL SET FINALIDADE_EMISSAO = NULL WHERE ID_NOTA_FISCAL = :N",
             "UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_NATUREZA_OPERACAO = '7101', "
             "SEQUENCIAL_PORTO = 1, ID_NOTA_FISCAL_REFERENCIA = NULL WHERE ID_NOTA_FISCAL = :N",
         })
      db.exec(sql, {{"N", Variant(notas[0])}});
    // Applied after the base state, so that a case wins where both set the same column.
    for (const char* sql : caso.sql) db.exec(sql, {{"N", Variant(notas[0])}});
    std::vector<std::string> texto = Texto(notas[0]);
    // Asks for the names of both layouts, so lines under the wrong version's names would be
    // noticed and not just missed.
    EXPECT_EQ(
        Campos(texto, {"UFEmbarq_ZA02", "UFSaidaPais_ZA02", "xLocEmbarq_ZA03", "xLocExporta_ZA03"}),
        caso.linhas);
    // With no export lines there is no position to check.
    if (caso.linhas.empty()) continue;
    // The two lines must stand together, straight after the last billing group and straight before
    // the contributor's text. The steps to both sides count on linhas having two entries and on
    // the comparison above having found them.
    auto za = std::find(texto.begin(), texto.end(), caso.linhas.front());
    EXPECT_EQ(*(za + 1), caso.linhas.back());
    EXPECT_EQ(*(za - 1), "SALVARCOBRANCA");
    EXPECT_EQ(*(za + 2), "xCampo_Z05=Filial");
  }
}

// What an export order's containers are covered for goes to the contributor
// when the company's export parameters send it, after the order's own text.
TEST_F(TextoNFe, AnExportOrdersContainerCoverageGoesToTheContributor) {
  std::vector<int> notas = Fatura(1);
  // Collects the contributor's pairs wherever they come from, so a second pair beside the expected
  // one would fail the comparison.
  auto observacao = [&] { return Campos(Texto(notas[0]), {"xCampo_Z05", "xTexto_Z06"}); };
  for (const char* sql : {
           "INSERT INTO VORTA_VEN.PARAMETRO_EXPORTACAO (CODIGO_EMPRESA) VALUES (1)",
           "INSERT INTO VORTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER, "
           "VALOR_COBERTURA) VALUES (1, 101, 'MSCU1234565', 45000.5)",
           "INSERT INTO VORTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER, "
           "VALOR_COBERTURA) VALUES (2, 101, 'MSCU7654320', 30000)",
       })
    db.exec(sql);
  // The parameters row and both coverages are there, but the flag is not set yet: the coverage is
  // sent on request only.
  EXPECT_TRUE(observacao().empty());
  db.exec("UPDATE VORTA_VEN.PARAMETRO_EXPORTACAO SET INFORMA_VALOR_CONTAINER_NFE = 1");
  // One pair for the whole order, with the coverages added: 45000.50 + 30000.00 = 75000.50.
  EXPECT_EQ(observacao(),
            (std::vector<std::string>{"xCampo_Z05=ValorContainer", "xTexto_Z06=75000.50"}));
  // Once the order has a text of its own, that pair is the single one written. The flag and the
  // coverages are unchanged, so the container value gives way to the order's text and is not added
  // beside it.
  db.exec("UPDATE VORTA_VEN.PEDIDO SET OBS_CONT = 'FILIAL SANTOS'");
  EXPECT_EQ(observacao(),
            (std::vector<std::string>{"xCampo_Z05=Filial", "xTexto_Z06=FILIAL SANTOS"}));
  db.exec("UPDATE VORTA_VEN.PEDIDO SET OBS_CONT = NULL");
  // With no coverage on any container nothing is written, and not a total of zero.
  db.exec("UPDATE VORTA_VEN.CONTAINER SET VALOR_COBERTURA = NULL");
  EXPECT_TRUE(observacao().empty());
}

// A cattle settlement's incoming note tells the contributor the
// early-slaughter incentive map its cattle were slaughtered under, when there
// is one.
TEST_F(TextoNFe, ASettlementsNoteNamesItsEarlySlaughterMap) {
  std::vector<int> notas = Fatura(1);
  ComoNotaEntrada(notas[0], "FE");
  // The settlement reaches the incoming note through ACERTO_NOTA_FISCAL and note 70. The order's
  // text is filled to prove that it does not slip into this note, although the NF-e started out as
  // that order's.
  for (const char* sql : {
           // The order's own text stays with its outgoing note.
           "UPDATE VORTA_VEN.PEDIDO SET OBS_CONT = 'FILIAL UBERLANDIA'",
           "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO) VALUES (3)",
           "INSERT INTO VORTA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES "
           "(3, 70)",
       })
    db.exec(sql);
  auto observacao = [&] { return Campos(Texto(notas[0]), {"xCampo_Z05", "xTexto_Z06"}); };
  // Settlement and order text both exist by now, but the settlement has no map number.
  EXPECT_TRUE(observacao().empty());
  // The number is stored with a blank at each end; the expected text has none.
  db.exec(
      "UPDATE VORTA_PEC.ACERTO SET NUMERO_MAPA_INCENTIVO_PRECOCE = ' 2024/00117 ' WHERE "
      "ID_ACERTO = 3");
  EXPECT_EQ(observacao(),
            (std::vector<std::string>{"xCampo_Z05=Precoce_MS", "xTexto_Z06=2024/00117"}));
}

// Calls the static row writer directly with queries on DUAL, without a note. The quoted column
// aliases are the tags: the quotes keep their mixed case, which the database would otherwise fold
// to capitals. CHAVE is left out of the text, whether null or not.
TEST_F(TextoNFe, ARowWritesItsNonNullColumnsButTheKey) {
  // The first row shows the cleaning of a value. Blanks at the ends go, the two blanks inside "a
  // b" stay, and a line break with the blank after it becomes one space, so that a value cannot
  // break over two lines of the text. A null column writes no line. The last query, with one
  // column and no CHAVE, writes nothing.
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
    // The lines are added to the vector passed in, which is why each case starts with an empty
    // one.
    TNFeTX2::escreverTagsTX2(linhas, *q);
    EXPECT_EQ(linhas, caso.linhas);
  }
}

TEST_F(TextoNFe, EmailLinesFollowTheAddressesFound) {
  std::vector<int> notas = Fatura(1);
  // The four combinations of recipient and transporter having an address. When just the
  // transporter has one, it moves up to EmailDestinatario and is not sent as a copy with no main
  // address.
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
    // Empties the table first, the demo client's address included, and then puts back just what
    // the case asks for, so the cases do not depend on their order.
    db.exec("DELETE FROM VORTA_VEN.ENTIDADE_EMAIL");
    if (caso.destinatario)
      db.exec("INSERT INTO VORTA_VEN.ENTIDADE_EMAIL VALUES (1, 100, 'FA', 'fiscal@boibom.com.br')");
    if (caso.transportadora)
      db.exec("INSERT INTO VORTA_VEN.ENTIDADE_EMAIL VALUES (2, 101, 'FA', 'cte@rapidos.com.br')");
    std::vector<std::string> texto = Texto(notas[0]);
    std::vector<std::string> email;
    // The prefix "Email" takes in both address tags, so one written by mistake shows up too.
    for (const std::string& l : texto)
      if (l.rfind("Email", 0) == 0) email.push_back(l);
    EXPECT_EQ(email, caso.linhas);
    // Subject and attachment follow the addresses: with nobody to send to, neither is written.
    EXPECT_EQ(Tem(texto, "Assunto=NOTA FISCAL ELETRÔNICA : 1"), !caso.linhas.empty());
    EXPECT_EQ(Tem(texto, "AnexaPDF=1"), !caso.linhas.empty());
  }
}

TEST_F(TextoNFe, ANoteWithoutInvoiceHasNoBillingGroups) {
  std::vector<int> notas = Fatura(1);
  // Sets each receivable to 'C', so the note is left without a title to bill. The second check
  // shows that the rest of the text is still written, and that the missing billing groups are not
  // due to a text cut short.
  db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET SITUACAO = 'C'");
  std::vector<std::string> texto = Texto(notas[0]);
  EXPECT_FALSE(Tem(texto, "INCLUIRCOBRANCA"));
  EXPECT_TRUE(Tem(texto, "INCLUIRITEM"));
}

TEST_F(TextoNFe, ANaturalPersonIssuerUsesTheSeriesOfItsRange) {
  std::vector<int> notas = Fatura(1);
  // The form is made here because the series is checked on it directly, before Texto has had a
  // reason to create it. The later call of Texto reuses it.
  F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
  // Both ends of the range are allowed; the loop below takes the nearest numbers outside it, 919
  // and 970, and the usual series 1.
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
  // With false as the second argument the issuer is no natural person and the range does not
  // apply, so series 1 passes.
  EXPECT_NO_THROW(F_eDoc->validarSeriePessoaFisica("1", false));
  // The same rule through the whole writer: the demo note has series 1, so making the issuer a
  // natural person has to stop its text.
  ParametroVendas("TIPO_PESSOA", "'F'");
  EXPECT_THROW(Texto(notas[0]), Exception);
}

TEST_F(TextoNFe, ANoteWithoutKeyIsNotWritten) {
  std::vector<int> notas = Fatura(1);
  // Built by hand and not through Texto, which would write the key first and hide the case under
  // test.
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
  // The refusal comes before anything is stored: the column that holds the text of a finished note
  // is still null.
  EXPECT_TRUE(Coluna(notas[0], "ARQUIVO_TX2").IsNull());
}

}  // namespace

}  // namespace vorta
