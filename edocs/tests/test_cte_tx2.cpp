// The CT-e's document text: the main group and child groups per layout
// generation, the homologation names, the technical responsible's hash,
// the batch header and the copy kept on the row.
#include <algorithm>

#include "edocs/console/U_eDoc.h"
#include "edocs/cte/CTeTX2.h"
#include "edocs/tests/CTeTest.h"
#include "platform/core/Exceptions.h"

namespace vorta {
namespace {

// Fixture for the text builder. Monta() runs the builder on one CT-e and hands back its lines, and
// the static helpers look them up. A line has the form field=value, while "incluir..." and
// "salvar..." lines open and close a group, so the tests can slice the list at those marks.
class CTeTX2Test : public CTeTest {
 protected:
  // Creates the console form on first use and then returns the same global one. The builder
  // receives this form, and its messages are read from the form's log afterwards, so both must go
  // through the one instance.
  TF_eDoc& Console() {
    if (!F_eDoc) F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
    return *F_eDoc;
  }
  // Builds the text of a CT-e whose row already exists. The key is passed in as the caller of the
  // builder would have it, and the check after the call shows that assembling leaves it unchanged.
  // A new builder is made on each call, so a test may change rows or parameters and call again.
  std::vector<std::string> Monta(int id) {
    TCTeTX2 tx2(Console());
    TCTe cte;
    cte.id_cte = id;
    cte.chave_acesso = ChaveCTe(id);
    tx2.montarCTe(cte);
    EXPECT_EQ(cte.chave_acesso, ChaveCTe(id));
    return cte.CTe;
  }
  // Compares the whole line, value included, so a field present with another value does not count.
  static bool Tem(const std::vector<std::string>& l, const std::string& linha) {
    return std::find(l.begin(), l.end(), linha) != l.end();
  }
  // Looks for a field whatever its value; it serves the checks that a field is absent. rfind with
  // position 0 is a starts-with test, and the added "=" keeps a short name from matching a longer
  // one: "cst_61" does not match "cst_613=00".
  static bool TemCampo(const std::vector<std::string>& l, const std::string& campo) {
    return std::any_of(l.begin(), l.end(),
                       [&](const std::string& x) { return x.rfind(campo + "=", 0) == 0; });
  }
  static long Conta(const std::vector<std::string>& l, const std::string& linha) {
    return std::count(l.begin(), l.end(), linha);
  }
};

TEST_F(CTeTX2Test, LayoutTresEmHomologacaoEscreveGruposEObservacoesDoVeiculo) {
  const std::string chave = NovoCTe(7);
  std::vector<std::string> l = Monta(7);

  // The main group opens the text, in the field order of the layout.
  ASSERT_GE(l.size(), 3u);
  // The first three lines are checked by position. The fields after them are checked by presence
  // alone, so a change in their relative order would not show here.
  EXPECT_EQ(l[0], "incluirCTe");
  EXPECT_EQ(l[1], "versao_2=3.00");
  EXPECT_EQ(l[2], "id_3=CTe" + chave);
  for (const char* linha : {"cUF_5=31",
                            "cCT_6=00000123",
                            "CFOP_7=6353",
                            "mod_10=57",
                            "serie_11=1",
                            "nCT_12=7",
                            "dhEmi_13=2024-03-15T10:00:00-03:00",
                            "tpEmis_15=1",
                            "cDV_16=7",
                            "tpAmb_17=2",
                            "tpCTE_18=0",
                            "cMunEnv_672=3170107",
                            "UFEnv_674=MG",
                            "modal_25=01",
                            "tpServ_26=0",
                            "cMunIni_27=3170107",
                            "UFFim_32=SP",
                            "indIEToma_1406=1",
                            "toma_36=3",
                            "cnpj_95=11222333000181",
                            "xNome_97=CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL",
                            "cnpj_112=33444555000181",
                            "xNome_115=CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL",
                            "xNome_202=CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL",
                            "vTPrest_228=1500.00",
                            "cst_609=00",
                            "vBC_610=1500.00",
                            "pICMS_611=12.00",
                            "vICMS_612=180.00",
                            "vCarga_671=25000.00",
                            "proPred_271=CARNE BOVINA",
                            "vDesc_639=0.00",
                            "rntrc_305=12345678",
                            "CNPJ_471=99888777000166",
                            "salvarCTe"})
    EXPECT_TRUE(Tem(l, linha)) << linha;
  // Fields of other generations, of absent parties, and the key column.
  for (const char* campo :
       {"forpag_9", "RefCTE_21", "CRT_1573", "CIOT_1001", "dPrev_306", "toma_38", "cnpj_39",
        "xNome_168", "xNome_185", "cst_613", "idCSRT_475", "hashCSRT_476", "ID_CTE", "chCTE_1414"})
    EXPECT_FALSE(TemCampo(l, campo)) << campo;

  // Child groups: the NF-e by key only, component, cargo with the unit's
  // measure, vehicle and driver as observations; no insurance nor vouchers.
  std::vector<std::string> filhos(std::find(l.begin(), l.end(), "salvarCTe") + 1, l.end());
  // The slice starts just after the line closing the main group. Comparing the complete list
  // checks the order of the groups and also that no others were written, such as insurance or toll
  // vouchers. The e-mail line stands outside the groups and comes last.
  EXPECT_EQ(filhos,
            (std::vector<std::string>{"incluirInfNFe",
                                      "chave_156=31261211222333000181550010000004561000004568",
                                      "salvarInfNFe",
                                      "incluirComp",
                                      "xNome_231=FRETE PESO REFR",
                                      "vComp_232=1500.00",
                                      "salvarComp",
                                      "incluirinfQ",
                                      "cUnid_274=01",
                                      "tpMed_275=PESO BRUTO",
                                      "qCarga_276=10000.0000",
                                      "salvarinfQ",
                                      "incluirObsCont",
                                      "xCampo_89=PLACA",
                                      "xTexto_90=ABC1D23",
                                      "salvarObsCont",
                                      "incluirObsCont",
                                      "xCampo_89=MOTORISTA",
                                      "xTexto_90=JOSE DA ESTRADA",
                                      "salvarObsCont",
                                      "emaildestinatario=fiscal@boibom.com.br"}));

  // The row keeps the CT-e's own lines.
  std::string guardado = ValorCTe(7, "ARQUIVO_TX2").AsString();
  // The lines are stored joined by CR LF, and the last one ends with CR LF too. The batch test
  // relies on this, as it expects the stored texts of two CT-e set one directly after the other.
  EXPECT_EQ(guardado.rfind("incluirCTe\r\nversao_2=3.00\r\n", 0), 0u);
  EXPECT_NE(guardado.find("emaildestinatario=fiscal@boibom.com.br\r\n"), std::string::npos);
}

// The CT-e's time carries the offset of the issuer's state.
TEST_F(CTeTX2Test, AHoraDeEmissaoLevaOFusoDoEstadoDaEmpresa) {
  NovoCTe(7);
  // The local time stays 10:00:00 for every state and only the offset written after it changes:
  // the hour on the row is taken as the issuer's own clock and is not converted.
  for (const Fuso& fuso : kFusos) {
    SCOPED_TRACE(fuso.doEstado);
    FusoDaEmpresa(fuso.doEstado);
    EXPECT_TRUE(Tem(Monta(7), std::string("dhEmi_13=2024-03-15T10:00:00") + fuso.escrito));
  }
}

// The counterpart of the 3.00 test. Under 2.00 the vehicle and the driver get groups of their own
// instead of observations, and the issue time is written without an offset.
TEST_F(CTeTX2Test, LayoutDoisEmProducaoEscreveVeiculoMotoristaSeguroEVale) {
  NovoCTe(8, "2.00");
  // Switches from homologation to production: tpAmb becomes 1 and the parties appear under their
  // registered names, where the 3.00 test finds the fixed homologation phrase.
  ParametroNFe("IDENTIFICACAO_AMBIENTE_NFE", "1");
  db.exec(
      "INSERT INTO VORTA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, RESPONSAVEL_SEGURO, "
      "NOME_SEGURADORA, NUMERO_APOLICE, NUMERO_AVERBACAO, VALOR_CARGA) VALUES (1, 8, 4, "
      "'SEGURADORA RODOVIA', 'AP-1', 'AV-9', 0)");
  // The two CNPJ are stored punctuated and expected as digits: 12.345.678/0001-90 is written as
  // 12345678000190.
  db.exec(
      "INSERT INTO VORTA_FIS.CTE_VALE_PEDAGIO (ID_CTE_VALE_PEDAGIO, ID_CTE, CNPJ_FORNECEDOR, "
      "NUMERO_COMPROVANTE, CNPJ_RESPONSAVEL) VALUES (1, 8, '12.345.678/0001-90', 'VP-55', "
      "'11.222.333/0001-81')");
  std::vector<std::string> l = Monta(8);

  // Whole lines are matched, so "dhEmi_13=2024-03-15T10:00:00" also proves that no offset follows.
  // The capacity is written as 0, unlike the insurance's zero cargo value, which is left out.
  for (const char* linha : {"versao_2=2.00",
                            "forpag_9=1",
                            "dhEmi_13=2024-03-15T10:00:00",
                            "tpAmb_17=1",
                            "xNome_97=FRIGORIFICO MODELO LTDA",
                            "xNome_115=ACOUGUE BOI BOM LTDA",
                            "CIOT_1001=123456789012",
                            "incluirseg",
                            "respSeg_299=4",
                            "nAver_302=AV-9",
                            "incluirvalePed",
                            "CNPJForn_1002=12345678000190",
                            "CNPJPg_1004=11222333000181",
                            "incluirveic",
                            "renavam_333=001234567",
                            "placa_334=ABC1D23",
                            "tara_335=9000",
                            "capM3_337=0",
                            "tpProp_338=P",
                            "tpVeic_339=0",
                            "tpRod_340=03",
                            "incluirmoto",
                            "CPF_355=12345678901"})
    EXPECT_TRUE(Tem(l, linha)) << linha;
  // A zero cargo value is left out of the insurance; no observations.
  for (const char* campo : {"vCarga_675", "indIEToma_1406", "xCampo_89"})
    EXPECT_FALSE(TemCampo(l, campo)) << campo;
}

TEST_F(CTeTX2Test, NoMaximoQuatroVeiculosComATracaoPrimeiro) {
  NovoCTe(9, "2.00");
  // Four trailers with ids 91 to 94 and plates CAR091 to CAR094 join the truck ABC1D23 that
  // NovoCTe recorded, which makes five vehicles, one over the limit.
  for (int v = 1; v <= 4; ++v)
    db.exec(
        "INSERT INTO VORTA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, PLACA, TIPO_RODADO, "
        "TIPO_PROPRIEDADE_VEICULO) VALUES (:V, 9, 'CAR0' || :V, NULL, 'P')",
        {{"V", Variant(90 + v)}});
  std::vector<std::string> l = Monta(9);
  EXPECT_EQ(Conta(l, "incluirveic"), 4);
  // The first four recorded (the truck and three trailers), trailers of
  // "00" rolling first.
  auto primeiro = std::find_if(l.begin(), l.end(),
                               [](const std::string& x) { return x.rfind("placa_334=", 0) == 0; });
  ASSERT_NE(primeiro, l.end());
  EXPECT_EQ(*primeiro, "placa_334=CAR091");
  // The truck stays in although trailers are written ahead of it, so the cut to four is made by
  // order of recording and the sorting comes after. Sorting first and cutting later would keep the
  // four trailers and lose the truck.
  EXPECT_TRUE(Tem(l, "placa_334=ABC1D23"));
  EXPECT_FALSE(Tem(l, "placa_334=CAR094"));
}

TEST_F(CTeTX2Test, ChaveComplementadaPorGeracao) {
  const std::string complementada = "31261211222333000181570010000000011000000019";
  struct Caso {
    const char* versao;
    bool noGrupoPrincipal, grupoExtra;
  };
  // Incremented before use, so each case gets a CT-e of its own (21 and 22) and leaves nothing
  // behind for the next.
  int id = 20;
  for (Caso caso : {Caso{"3.00", true, false}, Caso{"4.00", false, true}}) {
    SCOPED_TRACE(caso.versao);
    NovoCTe(++id, caso.versao);
    ColunaCTe(id, "TIPO_CTE", "1");
    ColunaCTe(id, "CHAVE_ACESSO_COMPLEMENTO", "'" + complementada + "'");
    std::vector<std::string> l = Monta(id);
    // Cutting the list at salvarCTe separates the main group from the child groups. The
    // complemented key sits inside the main group in 3.00 and gets a group of its own, infCTeComp,
    // in 4.00.
    std::vector<std::string> principal(l.begin(), std::find(l.begin(), l.end(), "salvarCTe"));
    EXPECT_EQ(Tem(principal, "chCTE_1414=" + complementada), caso.noGrupoPrincipal);
    EXPECT_EQ(Tem(l, "incluirinfCTeComp"), caso.grupoExtra);
    EXPECT_FALSE(Tem(l, "incluircompComp"));
    // A complement carries no documents, components nor cargo.
    EXPECT_FALSE(Tem(l, "incluirInfNFe"));
    // The match is exact and case-sensitive, so this does not collide with the incluircompComp
    // line tested above.
    EXPECT_FALSE(Tem(l, "incluirComp"));
    EXPECT_FALSE(Tem(l, "incluirinfQ"));
  }
}

// A substitute names what its taker issued for the replaced service; which
// of the taker's documents goes depends on the flags and the generation.
TEST_F(CTeTX2Test, SubstitutoNomeiaODocumentoDoTomador) {
  // The three keys differ, so a reference filled from the wrong column shows up as a wrong value.
  const std::string nfe = "35240333444555000181550010000001231000001234";
  const std::string cte = "35240333444555000181570010000000451000000456";
  const std::string anulacao = "31240311222333000181570010000000061000000061";
  // `linhas` are whole lines that must be present and `ausentes` are field names that must not
  // appear with any value. `colunas` is spliced as it stands into the UPDATE below, so it has to
  // be a valid SET list.
  struct Caso {
    const char* versao;
    const char* colunas;  // SET list over the CT-e row
    std::vector<std::string> linhas;
    std::vector<std::string> ausentes;
  };
  const Caso casos[] = {
      {"3.00",
       "CTESUB_TOMADOR_ICMS = 1, CTESUB_CHV_NFE_EMITIDO_TOMADOR = 1",
       {"refNFe_454=" + nfe},
       {"refCTe_463", "cnpj_456", "refCTeAnu_465"}},
      {"3.00",
       "CTESUB_TOMADOR_ICMS = 1, CTESUB_CHV_CTE_EMITIDO_TOMADOR = 1",
       {"refCTe_463=" + cte},
       {"refNFe_454", "cnpj_456"}},
      // The 4.00 layout has no CT-e reference of the taker.
      {"4.00", "CTESUB_TOMADOR_ICMS = 1, CTESUB_CHV_CTE_EMITIDO_TOMADOR = 1", {}, {"refCTe_463"}},
      {"3.00",
       "CTESUB_TOMADOR_ICMS = 1, CTESUB_INF_NFE_CTE_TOMADOR = 1",
       {"cnpj_456=33444555000181", "mod_457=01", "serie_458=2", "nro_460=789", "valor_461=1500.00",
        "dEmi_462=2024-03-10"},
       {"refNFe_454", "refCTe_463"}},
      // A taker outside ICMS: only the 2.00 layout names the annulment.
      {"2.00", "CTESUB_TOMADOR_ICMS = 0", {"refCTeAnu_465=" + anulacao}, {"refNFe_454"}},
      {"3.00", "CTESUB_TOMADOR_ICMS = 0", {}, {"refCTeAnu_465", "refNFe_454"}},
  };
  int id = 30;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.versao) + " " + caso.colunas);
    NovoCTe(++id, caso.versao);
    // All the taker's data is filled in for every case, including what the case expects to be left
    // out. An absent field is therefore due to the flags or the layout, not to a missing value.
    // Formatting shows as well: model '1' is expected as 01 and the amount 1500 as 1500.00.
    db.exec("UPDATE VORTA_FIS.CTE SET TIPO_CTE = 3, CTESUB_CH_ACESSO_NFE = '" + nfe +
            "', CTESUB_CH_ACESSO_CTE = '" + cte + "', CTESUB_CH_ACESSO_ANULACAO = '" + anulacao +
            "', CTESUB_CNPJ = '33444555000181', CTESUB_MODELO_DOCUMENTO = '1', CTESUB_SERIE = "
            "'2', CTESUB_NUMERO_DOCUMENTO = 789, CTESUB_VALOR_DOCUMENTO = 1500, "
            "CTESUB_DATA_EMISSAO = DATE '2024-03-10', " +
            caso.colunas + " WHERE ID_CTE = " + std::to_string(id));
    std::vector<std::string> l = Monta(id);
    for (const std::string& linha : caso.linhas) EXPECT_TRUE(Tem(l, linha)) << linha;
    for (const std::string& campo : caso.ausentes) EXPECT_FALSE(TemCampo(l, campo)) << campo;
  }
}

// The 2.00 layout names a pickup place other than the sender, in the main
// group and on each printed note; later layouts and the sender's own yard
// name none.
TEST_F(CTeTX2Test, LocalDeRetiradaSoNoLayoutDois) {
  // `diferente` goes to RETIRADA_DIFERENTE and `escrito` tells whether the pickup place is
  // expected. The pickup entity is set in all three cases, so the second shows that the flag
  // decides and the third that the layout does.
  struct Caso {
    const char* versao;
    int diferente;
    bool escrito;
  };
  int id = 40;
  for (const Caso& caso : {Caso{"2.00", 1, true}, Caso{"2.00", 0, false}, Caso{"3.00", 1, false}}) {
    SCOPED_TRACE(std::string(caso.versao) + " " + std::to_string(caso.diferente));
    NovoCTe(++id, caso.versao);
    db.exec("UPDATE VORTA_FIS.CTE SET ID_RETIRADA = 101, RETIRADA_DIFERENTE = " +
            std::to_string(caso.diferente) + " WHERE ID_CTE = " + std::to_string(id));
    // A printed note is needed because the pickup place is also written within the note's group.
    // The id is the CT-e's times 100, as 4100 for CT-e 41, which keeps the notes of the three
    // cases apart.
    db.exec(
        "INSERT INTO VORTA_FIS.CTE_DOCUMENTO (ID_CTE_DOCUMENTO, ID_CTE, MODELO, SERIE, "
        "NUMERO_DOCUMENTO, DATA_EMISSAO, VALOR_DOCUMENTO, CFOP) VALUES (:D, :ID, '1', '1', 55, "
        "DATE '2024-03-14', 800, '5101')",
        {{"D", Variant(id * 100)}, {"ID", Variant(id)}});
    std::vector<std::string> l = Monta(id);
    auto nota = std::find(l.begin(), l.end(), "incluirInfNF");
    // Stops the test if no note group was written; the slice below starts at this position and
    // searches forward from it to the group's end.
    ASSERT_NE(nota, l.end());
    std::vector<std::string> grupoNota(nota, std::find(nota, l.end(), "salvarInfNF"));
    std::vector<std::string> principal(l.begin(), std::find(l.begin(), l.end(), "salvarCTe"));
    // The same address is expected twice under different field numbers: the CNPJ is cnpj_217 in
    // the main group and cnpj_145 in the note. The two slices are checked apart, so one cannot
    // stand in for the other.
    for (const char* linha : {"cnpj_217=55555555000155", "xNome_219=TRANSPORTES RAPIDOS",
                              "xLgr_220=AV DO TRANSPORTE 1", "xMun_225=UBERABA", "uf_226=MG"})
      EXPECT_EQ(Tem(principal, linha), caso.escrito) << linha;
    for (const char* linha : {"cnpj_145=55555555000155", "xNome_147=TRANSPORTES RAPIDOS",
                              "xLgr_148=AV DO TRANSPORTE 1", "xMun_153=UBERABA", "uf_154=MG"})
      EXPECT_EQ(Tem(grupoNota, linha), caso.escrito) << linha;
    // The note itself is written in all three cases; what varies is the pickup place inside it.
    EXPECT_TRUE(Tem(grupoNota, "nDoc_133=55"));
  }
}

TEST_F(CTeTX2Test, HashDoResponsavelTecnicoPelaRegraPublicada) {
  NovoCTe(7);
  ParametroNFe("ID_CSRT_RESP_TECNICO", "'01'");
  ParametroNFe("CSRT_RESP_TECNICO", "'G8063VRTNDMO886SFNYYLDJFDXCM'");
  ParametroNFe("ENVIA_HASH_RESP_TECNICO", "1");
  std::vector<std::string> l = Monta(7);
  // SHA-1 of CSRT + key, the digest itself in standard Base64.
  EXPECT_TRUE(Tem(l, "idCSRT_475=01"));
  // Encoding the 20 raw digest bytes gives 28 characters, as here; encoding the digest's
  // 40-character hexadecimal text would give 56. The expected value also depends on the key that
  // NovoCTe builds for CT-e 7, so a change to that key changes this line.
  EXPECT_TRUE(Tem(l, "hashCSRT_476=TwDJbqEfLVQ1CyKzDnCBVZ661m8="));

  // The identifier and the code stay configured. Turning this flag off is enough to drop both
  // fields, and the second Monta() call already follows the new value.
  ParametroNFe("ENVIA_HASH_RESP_TECNICO", "0");
  l = Monta(7);
  EXPECT_FALSE(TemCampo(l, "idCSRT_475"));
  EXPECT_FALSE(TemCampo(l, "hashCSRT_476"));
}

TEST_F(CTeTX2Test, TomadorSemEmailAvisaNoLogEEscreveALinhaVazia) {
  NovoCTe(7);
  db.exec("DELETE FROM VORTA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 100");
  std::vector<std::string> l = Monta(7);
  // The line is still written, with nothing after the equals sign, and remains the last one. The
  // missing address is a warning and does not stop the text.
  EXPECT_EQ(l.back(), "emaildestinatario=");
  // Read from the same console the builder wrote to. The comparison covers all the red lines, so
  // any further error in the log would fail the test.
  EXPECT_EQ(Log(Console(), clRed),
            (std::vector<std::string>{
                "Email não enviado ao Destinatario",
                "Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\"",
                "Destinatario: 100 - ACOUGUE BOI BOM LTDA"}));
}

TEST_F(CTeTX2Test, ChaveVaziaInterrompeSemGuardarOTexto) {
  NovoCTe(7);
  // The key is missing on both sides: null on the row here, and never set on the TCTe below.
  ColunaCTe(7, "CHAVE_ACESSO", "NULL");
  TCTeTX2 tx2(Console());
  TCTe cte;
  cte.id_cte = 7;
  // A try block instead of EXPECT_THROW, so that the message can be compared too. FAIL() covers
  // the case where the builder returns normally.
  try {
    tx2.montarCTe(cte);
    FAIL() << "montou sem chave";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Atenção! A Chave de acesso não foi gerada corretamente!");
  }
  // The refusal leaves the row without a text, so no half-built document is kept for this CT-e.
  EXPECT_TRUE(ValorCTe(7, "ARQUIVO_TX2").IsNull());
}

TEST_F(CTeTX2Test, CabecalhoDoLoteSomenteForaDoLayoutQuatro) {
  TCTeTX2 tx2(Console());
  Console().abrirParametros(Variant(1));
  std::vector<std::string> lote;
  // The batch number is returned as a double and also written on the idLote line. The test takes
  // it from the call instead of fixing a value, so it does not depend on where the numbering
  // stands.
  const double primeiro = tx2.montarLoteCTe(lote);
  EXPECT_EQ(lote, (std::vector<std::string>{"incluirenviCTe", "idLote=" + FloatToStr(primeiro),
                                            "versao=3.00", "salvarenviCTe"}));

  // The trailing blank is part of the test: "4.00 " still has to be recognised as the 4.00 layout.
  ParametroNFe("VERSAO_CTE_MODAL", "'4.00 '");
  // The parameters are opened again so that the console holds the new layout version before the
  // builder is asked for a second batch.
  Console().abrirParametros(Variant(1));
  lote.clear();
  // The number advances by one even though 4.00 writes no header, so a batch uses up its number in
  // either layout.
  EXPECT_EQ(tx2.montarLoteCTe(lote), primeiro + 1);
  EXPECT_TRUE(lote.empty());
}

}  // namespace
}  // namespace vorta
