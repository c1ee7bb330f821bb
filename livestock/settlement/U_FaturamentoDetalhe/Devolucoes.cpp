// A settlement's returns as notes: the plant's incoming return note for a
// natural person (unless the returns count on the settlement's own note),
// the outgoing return note for every seller, both kept in step with the
// returns and removed with the last of them while neither is issued. They
// run in the caller's transaction.
#include <string>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

const char* const kSqlDevolucoes = R"sql(
SELECT /*PRG# 3321*/ D.ID_ACERTO_DEVOLUCAO, D.ID_ESPECIE_GADO, D.TIPO, D.QUANTIDADE,
       D.VALOR_UNITARIO, E.DESCRICAO DESCRICAO_ESPECIE,
       CASE WHEN D.TIPO = 'V' THEN D.VALOR_TOTAL ELSE D.QUANTIDADE * D.VALOR_UNITARIO END TOTAL,
       CASE WHEN D.TIPO = 'V' THEN 0 ELSE D.QUANTIDADE END TOTAL_QUANTIDADE,
       SUM(CASE WHEN D.TIPO = 'V' THEN D.VALOR_TOTAL ELSE D.QUANTIDADE * D.VALOR_UNITARIO END)
         OVER () TOTAL_DEVOLUCAO,
       SUM(CASE WHEN D.TIPO = 'V' THEN 0 ELSE D.QUANTIDADE END) OVER () TOTAL_QUANTIDADE_DEVOLUCAO
  FROM VORTA_PEC.ACERTO_DEVOLUCAO D
  LEFT JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = D.ID_ESPECIE_GADO
 WHERE D.ID_ACERTO = :ID_ACERTO
 ORDER BY D.ID_ACERTO_DEVOLUCAO
)sql";

const char* const kSqlNotaEntradaDevolucao = R"sql(
SELECT /*PRG# 3321*/ N.SEQUENCIAL_NOTA_ENTRADA,
       CASE WHEN N.SITUACAO IN ('C', 'R') THEN N.SITUACAO ELSE N.USO_INTERNO END SITUACAO
  FROM VORTA_PEC.ACERTO A
  JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = A.SEQ_NOTA_ENTRADA_DEVOLUCAO
 WHERE A.ID_ACERTO = :ID_ACERTO
)sql";

const char* const kSqlNotaSaidaDevolucao = R"sql(
SELECT /*PRG# 3321*/ S.SEQUENCIAL_NOTA_SAIDA, S.SITUACAO
  FROM VORTA_PEC.ACERTO A
  JOIN VORTA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO
 WHERE A.ID_ACERTO = :ID_ACERTO
)sql";

const char* const kSqlAtualizaNotaEntradaDevolucao = R"sql(
UPDATE /*PRG# 3321*/ VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = :VALOR, TOTAL_PRODUTOS = :VALOR
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

const char* const kSqlInsereNotaEntradaDevolucao = R"sql(
BEGIN
  INSERT /*PRG# 3321*/ INTO VORTA_MAT.NOTA_ENTRADA
    (SEQUENCIAL_NOTA_ENTRADA, SENHA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, ESPECIE, SERIE,
     NOTA_ENTRADA, ID_PROPRIEDADE_RURAL, SEQUENCIAL_CATEGORIA_ENTRADA, DATA_ENTRADA, DATA_EMISSAO,
     DATA_LIVRO, TOTAL_PRODUTOS, DESCONTOS, FRETE, VALOR_TOTAL, TIPO_FRETE, PESO_BRUTO,
     PESO_LIQUIDO, DESPESAS_ACESSORIAS, CONFERIDA, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,
     ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI, ALIQUOTA_IPI, VALOR_IPI, OUTRAS_IPI, SITUACAO, ORIGEM,
     TIPO, OBSERVACOES_ADICIONAIS, FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ)
  VALUES
    (:SEQUENCIAL_NOTA_ENTRADA, :SENHA, :CODIGO_EMPRESA, :CODIGO_FORNECEDOR, :ESPECIE, :SERIE,
     :NOTA_ENTRADA, :ID_PROPRIEDADE_RURAL, :SEQUENCIAL_CATEGORIA_ENTRADA, :DATA_ENTRADA,
     :DATA_EMISSAO, :DATA_EMISSAO, :VALOR, 0, 0, :VALOR, :TIPO_FRETE, 0, 0, 0, 'N', 0, 0, 0, 0, 0,
     0, 0, 0, 0, 'F', 'F', 'D', :OBSERVACOES_ADICIONAIS, :FORMA_PGTO_SEFAZ,
     :DESC_MEIO_PAGAMENTO_SEFAZ);
  UPDATE /*PRG# 3321*/ vorta_pec.acerto SET seq_nota_entrada_devolucao = :sequencial_nota_entrada
   WHERE id_acerto = :id_acerto ;
END;
)sql";

const char* const kSqlExcluiItensDescricao = R"sql(
delete from vorta_pec.item_descricao_nota where SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

const char* const kSqlInsereItemDescricao = R"sql(
INSERT /*PRG# 3321*/ INTO VORTA_PEC.ITEM_DESCRICAO_NOTA
  (ID_ITEM_DESCRICAO_NOTA, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE, DESCRICAO, VALOR_UNITARIO,
   ALIQUOTA_ICMS, VALOR_TOTAL_ITEM, CODIGO_UNIDADE_MEDIDA, CODIGO_SITUACAO_TRIBUTARIA,
   SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_IPI, CODIGO_NATUREZA_OPERACAO, ID_ESPECIE_GADO,
   ICMS_DIFERIDO, ALIQUOTA_IPI, ALIQUOTA_IPI_NFE, SITUACAO_TRIBUTARIA_PIS,
   SITUACAO_TRIBUTARIA_COFINS, ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS,
   BASE_CALCULO_PIS, BASE_CALCULO_COFINS, VALOR_PIS_NFE, VALOR_COFINS_NFE)
VALUES
  (:ID_ITEM_DESCRICAO_NOTA, :SEQUENCIAL_NOTA_ENTRADA, :QUANTIDADE, :DESCRICAO, :VALOR_UNITARIO,
   :ALIQUOTA_ICMS, :VALOR_TOTAL_ITEM, :CODIGO_UNIDADE_MEDIDA, :CODIGO_SITUACAO_TRIBUTARIA,
   :SITUACAO_TRIBUTARIA_ICMS, :SITUACAO_TRIBUTARIA_IPI, :CODIGO_NATUREZA_OPERACAO,
   :ID_ESPECIE_GADO, :ICMS_DIFERIDO, 0, 0, :SITUACAO_TRIBUTARIA_PIS, :SITUACAO_TRIBUTARIA_COFINS,
   :ALIQUOTA_PERCENTUAL_PIS, :ALIQUOTA_PERCENTUAL_COFINS, :BASE_PIS, :BASE_COFINS, :VALOR_PIS,
   :VALOR_COFINS)
)sql";

const char* const kSqlTributacaoAvulsa = R"sql(
begin vorta_mat.pkg_tributacao_entrada.gera_trib_gado_avulsa(:sequencial_nota_entrada, :codigo_empresa); end;
)sql";

// The tax data of the settlement's own notes' items, for its return items.
const char* const kSqlDadosTributacao = R"sql(
SELECT /*PRG# 3321*/ I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_SITUACAO_TRIBUTARIA SITUACAO_TRIBUTARIA_ICMS,
       I.SITUACAO_TRIBUTARIA_IPI, I.SITUACAO_TRIBUTARIA_PIS, I.SITUACAO_TRIBUTARIA_COFINS,
       I.CODIGO_NATUREZA_OPERACAO, I.ALIQUOTA_ICMS, I.ALIQUOTA_PERCENTUAL_PIS,
       I.ALIQUOTA_PERCENTUAL_COFINS, I.ICMS_DIFERIDO
  FROM VORTA_PEC.ACERTO_NOTA_FISCAL AN
  JOIN VORTA_PEC.ITEM_ESPECIE_NOTA I ON I.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA
 WHERE AN.ID_ACERTO = :ID_ACERTO AND AN.TIPO_NOTA <> 'C'
 ORDER BY I.ID_ITEM_ESPECIE_NOTA
)sql";

const char* const kSqlTravaNotasEntrada = R"sql(
BEGIN LOCK TABLE vorta_mat.nota_entrada IN ROW SHARE MODE; END;
)sql";

const char* const kSqlAtualizaNotaSaidaDevolucao = R"sql(
UPDATE /*PRG# 3321*/ VORTA_MAT.NOTA_SAIDA
   SET TOTAL_PRODUTOS = :VALOR, VALOR_TOTAL = :VALOR,
       QUANTIDADE_VOLUMES = NVL(:QUANTIDADE_VOLUMES, QUANTIDADE_VOLUMES)
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";

const char* const kSqlInsereNotaSaidaDevolucao = R"sql(
BEGIN
  INSERT /*PRG# 3321*/ INTO VORTA_MAT.NOTA_SAIDA
    (SEQUENCIAL_NOTA_SAIDA, ESPECIE, SERIE, NOTA_SAIDA, ORIGEM, DATA_SAIDA, DATA_EMISSAO,
     CODIGO_EMPRESA, TIPO_FRETE, TOTAL_PRODUTOS, VALOR_TOTAL, PESO_LIQUIDO, PESO_BRUTO,
     ALIQUOTA_FRETE, VALOR_IPI, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, ID_PROPRIEDADE_RURAL,
     QUANTIDADE_VOLUMES, FINALIDADE_EMISSAO, OBSERVACOES_CORPO)
  VALUES
    (:SEQUENCIAL_NOTA_SAIDA, :ESPECIE, :SERIE, :NOTA_SAIDA, 'M', :DATA_SAIDA, :DATA_EMISSAO,
     :CODIGO_EMPRESA, :TIPO_FRETE, :VALOR, :VALOR, 0, 0, 0, 0, :CODIGO_CLIENTE,
     :SEQUENCIAL_CATEGORIA_PEDIDO, :ID_PROPRIEDADE_RURAL, :QUANTIDADE_VOLUMES,
     :FINALIDADE_EMISSAO, :OBSERVACOES_CORPO);
  UPDATE /*PRG# 3321*/ vorta_pec.acerto SET seq_nota_saida_devolucao = :sequencial_nota_saida
   WHERE id_acerto = :id_acerto ;
END;
)sql";

const char* const kSqlExcluiItensServico = R"sql(
delete /*PRG# 3321*/ from vorta_mat.item_nota_servico where SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";

const char* const kSqlInsereItemServico = R"sql(
INSERT /*PRG# 3321*/ INTO VORTA_MAT.ITEM_NOTA_SERVICO
  (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, ID_ESPECIE_GADO, DESCRICAO, QUANTIDADE,
   PESO, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, INSS, IRRF, CSLL, TIPO,
   TIPO_DEVOLUCAO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_ICMS,
   SITUACAO_TRIBUTARIA_IPI, ICMS, ICMS_DIFERIDO)
VALUES
  (:SEQUENCIAL_ITEM_NOTA_SERVICO, :SEQUENCIAL_NOTA_SAIDA, :ID_ESPECIE_GADO, :DESCRICAO,
   :QUANTIDADE, :PESO, :VALOR_UNITARIO, :VALOR_TOTAL, :CODIGO_UNIDADE_MEDIDA, 0, 0, 0, 'P',
   :TIPO_DEVOLUCAO, :CODIGO_NATUREZA_OPERACAO, :CODIGO_SITUACAO_TRIBUTARIA,
   :SITUACAO_TRIBUTARIA_ICMS, :SITUACAO_TRIBUTARIA_IPI, :ICMS, :ICMS_DIFERIDO)
)sql";

const char* const kSqlEspecieVolumes = R"sql(
UPDATE /*PRG# 3321*/ VORTA_MAT.NOTA_SAIDA
   SET ESPECIE_VOLUMES = (SELECT MAX(G.DESCRICAO)
                            FROM VORTA_MAT.ITEM_NOTA_SERVICO I
                            JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
                            JOIN VORTA_PEC.GRUPO_ESPECIE G ON G.ID_GRUPO_ESPECIE = E.ID_GRUPO_ESPECIE
                           WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
                             AND :KG = 0),
       SITUACAO = 'G'
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";

const char* const kSqlTributacaoSaida = R"sql(
BEGIN vorta_mat.pkg_nota_saida.atualizar_item_nota_servico(1, :sequencial_nota_saida);
      vorta_fis.pkg_tributacao_saida.gera_tributacao_devolucao_gado(:sequencial_nota_saida); end;
)sql";

const char* const kSqlAbatimento = R"sql(
BEGIN VORTA.PKG_RPL.ENABLE_REPLICATION_MODE; UPDATE vorta_pec.acerto_forma_pagamento SET valor_abatimento_dev = :valor_abatimento_dev WHERE id_acerto = :id_acerto; VORTA.PKG_RPL.DISABLE_REPLICATION_MODE; END;
)sql";

const char* const kSqlNumeroNFe = R"sql(
SELECT /*PRG #3321*/ VORTA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA,'DEM') NUMERO_NOTA FROM DUAL
)sql";

const char* const kSqlVenDevolucao = R"sql(
SELECT /*PRG# 3321*/ ESPECIE_DEV_MATERIA_PRIMA, SERIE_DEV_MATERIA_PRIMA, SERIE_DEVOLUCAO_ENTRADA,
       CONTROLA_NUMERACAO_NOTA
  FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

const char* const kSqlMaiorNumeroDevolucao = R"sql(
SELECT /*PRG# 3321*/ NVL(MAX(N), 0) + 1 NUMERO
  FROM (SELECT MAX(S.NOTA_SAIDA) N FROM VORTA_MAT.NOTA_SAIDA S
         WHERE S.CODIGO_EMPRESA = :CODIGO_EMPRESA AND UPPER(S.ESPECIE) = UPPER(:ESPECIE)
           AND (:SERIE IS NULL OR S.SERIE = :SERIE)
        UNION ALL
        SELECT MAX(E.NOTA_ENTRADA) FROM VORTA_MAT.NOTA_ENTRADA E
         WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA AND E.ORIGEM IN ('D', 'F')
           AND (:TODAS = 1 OR (UPPER(E.ESPECIE) = UPPER(:ESPECIE) AND E.SERIE = :SERIE)))
)sql";

const char* const kSqlDesligaSaida = R"sql(
UPDATE /*PRG# 3321*/ VORTA_PEC.ACERTO SET SEQ_NOTA_SAIDA_DEVOLUCAO = NULL WHERE ID_ACERTO = :ID_ACERTO
)sql";

const char* const kSqlExcluiSaida = R"sql(
BEGIN
  UPDATE /*PRG# 3321*/ VORTA_PEC.ACERTO SET SEQ_NOTA_SAIDA_DEVOLUCAO = NULL WHERE ID_ACERTO = :ID_ACERTO;
  DELETE /*PRG# 3321*/ FROM VORTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA;
  DELETE /*PRG# 3321*/ FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA;
  DELETE /*PRG# 3321*/ FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA;
END;
)sql";

const char* const kSqlDesligaEntrada = R"sql(
UPDATE /*PRG# 3321*/ VORTA_PEC.ACERTO SET SEQ_NOTA_ENTRADA_DEVOLUCAO = NULL WHERE ID_ACERTO = :ID_ACERTO
)sql";

const char* const kSqlExcluiEntrada = R"sql(
BEGIN
  UPDATE /*PRG# 3321*/ VORTA_PEC.ACERTO SET SEQ_NOTA_ENTRADA_DEVOLUCAO = NULL WHERE ID_ACERTO = :ID_ACERTO;
  DELETE /*PRG# 3321*/ FROM VORTA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA;
  DELETE /*PRG# 3321*/ FROM VORTA_PEC.ITEM_DESCRICAO_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA;
  DELETE /*PRG# 3321*/ FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA;
END;
)sql";

void Aviso(const std::string& texto) {
  Application().MessageBox(texto, "Atenção", MB_OK | MB_ICONWARNING);
}

TDateTime DataDaEdit(TCustomEdit* Edit) {
  TDateTime d{};
  if (!TryStrToDate(Trim(Edit->Text()), d)) d = DateOf(DataHoraServidor());
  return d;
}

}  // namespace

void TF_FaturamentoDetalhe::MontaDatasetsDevolucao() {
  Q_Devolucoes = QueryDaTela(this, "Q_Devolucoes", kSqlDevolucoes);
  for (const char* c :
       {"TOTAL", "TOTAL_QUANTIDADE", "TOTAL_DEVOLUCAO", "TOTAL_QUANTIDADE_DEVOLUCAO"})
    Q_Devolucoes->SetFieldType(c, ftFloat);
}

void TF_FaturamentoDetalhe::GeraDevolucao() {
  const Variant acerto = Q_Acerto->FieldByName("ID_ACERTO")->AsVariant();
  Q_Devolucoes->Close();
  Q_Devolucoes->ParamByName("ID_ACERTO").SetValue(acerto);
  Q_Devolucoes->Open();
  if (Q_Devolucoes->IsEmpty() || NumeroCampo(Q_Devolucoes, "TOTAL_DEVOLUCAO") == 0) {
    ExcluiNotaDevolucao();
    return;
  }
  const double total = NumeroCampo(Q_Devolucoes, "TOTAL_DEVOLUCAO");
  const bool pessoaFisica = NumeroCampo(Q_Acerto, "ACERTO_PESSOA_JURIDICA") == 0;
  const bool kg =
      UpperCase(Q_Parametros->FieldByName("UNIDADE_MEDIDA_NOTA_ENTRADA")->AsString()) == "KG";
  const std::string unidade = Q_Parametros->FieldByName("UNIDADE_MEDIDA_NOTA_ENTRADA")->AsString();
  auto dados = AbreQuery(kSqlDadosTributacao, {{"ID_ACERTO", acerto}});
  auto dado = [&](const char* c) {
    return dados->IsEmpty() ? Variant() : dados->FieldByName(c)->AsVariant();
  };
  const bool metodoB = vMetodoPisCofins == "METODO_B";

  // The incoming return note of a natural person.
  const bool somaNaNota =
      NumeroCampo(Q_Parametros, "SOMA_DEVOLUCAO_NOTA_ENTRADA") == 1 && pessoaFisica;
  if (pessoaFisica && !somaNaNota) {
    auto existente = AbreQuery(kSqlNotaEntradaDevolucao, {{"ID_ACERTO", acerto}});
    double nota;
    if (!existente->IsEmpty()) {
      nota = NumeroCampo(existente.get(), "SEQUENCIAL_NOTA_ENTRADA");
      ExecutaSQL(kSqlAtualizaNotaEntradaDevolucao,
                 {{"VALOR", Variant(total)}, {"SEQUENCIAL_NOTA_ENTRADA", Variant(nota)}});
    } else {
      nota = ProximoSequencial("VORTA_MAT.SQ_NOTA_ENTRADA");
      const bool metodoC = ValorConfiguracao("CALCULO_FATURAMENTO").AsString() == "METODO_C";
      const std::string seriePec = Q_Parametros->FieldByName("SERIE")->AsString();
      double numero = nota;
      std::string serie = seriePec, especie = "NF";
      Q_VenParametros->Close();
      Q_VenParametros->ParamByName("CODIGO_EMPRESA").SetValue(Empresa());
      Q_VenParametros->Open();
      if (metodoC && (utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2))) {
        if (seriePec != "3") numero = ProximoNumeroNF();
      } else if (NumeroCampo(Q_VenParametros, "CONTROLA_NUMERACAO_NOTA") == 1 ||
                 (utiliza_nfe == 1 && tipo_ambiente == 1)) {
        const TNotaEntrada n = proximoNumeroNotaEntradaEspecieSerie();
        numero = n.numero_nota;
        serie = n.serie;
        especie = n.especie;
      }
      std::string codigo, descricao;
      BuscaMeioPagamentoCategoria(NumeroCampo(Q_Parametros, "CATEGORIA_DEVOLUCAO_ENTRADA"), codigo,
                                  descricao);
      ExecutaSQL(
          kSqlInsereNotaEntradaDevolucao,
          {{"SEQUENCIAL_NOTA_ENTRADA", Variant(nota)},
           {"SENHA", Variant(ProximoSequencial("VORTA_MAT.SQ_SENHA_NOTA"))},
           {"CODIGO_EMPRESA", Empresa()},
           {"CODIGO_FORNECEDOR", Q_Acerto->FieldByName("CODIGO_FORNECEDOR")->AsVariant()},
           {"ESPECIE", Variant(especie)},
           {"SERIE", Variant(serie)},
           {"NOTA_ENTRADA", Variant(numero)},
           {"ID_PROPRIEDADE_RURAL", Q_Acerto->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant()},
           {"SEQUENCIAL_CATEGORIA_ENTRADA",
            Q_Parametros->FieldByName("CATEGORIA_DEVOLUCAO_ENTRADA")->AsVariant()},
           {"DATA_ENTRADA", Variant(DataDaEdit(cxDateEdit2))},
           {"DATA_EMISSAO", Variant(DataDaEdit(cxDateEdit1))},
           {"VALOR", Variant(total)},
           {"TIPO_FRETE", F_FaturamentoEntrada->MainTable->FieldByName("TIPO_FRETE")->AsVariant()},
           {"OBSERVACOES_ADICIONAIS",
            Q_Parametros->FieldByName("OBSERVACAO_ADICIONAL")->AsVariant()},
           {"FORMA_PGTO_SEFAZ", Variant(codigo)},
           {"DESC_MEIO_PAGAMENTO_SEFAZ", Variant(descricao)},
           {"id_acerto", acerto}});
    }
    ExecutaSQL(kSqlExcluiItensDescricao, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(nota)}});
    for (Q_Devolucoes->First(); !Q_Devolucoes->Eof(); Q_Devolucoes->Next()) {
      const double valor =
          NumeroCampo(Q_Devolucoes, "QUANTIDADE") * NumeroCampo(Q_Devolucoes, "VALOR_UNITARIO");
      const bool porCabeca = Q_Devolucoes->FieldByName("TIPO")->AsString() == "C";
      const double pis = ValorOuZero(dado("ALIQUOTA_PERCENTUAL_PIS"));
      const double cofins = ValorOuZero(dado("ALIQUOTA_PERCENTUAL_COFINS"));
      ExecutaSQL(
          kSqlInsereItemDescricao,
          {{"ID_ITEM_DESCRICAO_NOTA",
            Variant(ProximoSequencial("VORTA_PEC.SQ_ITEM_DESCRICAO_NOTA"))},
           {"SEQUENCIAL_NOTA_ENTRADA", Variant(nota)},
           {"QUANTIDADE", Q_Devolucoes->FieldByName("QUANTIDADE")->AsVariant()},
           {"DESCRICAO", Q_Devolucoes->FieldByName("DESCRICAO_ESPECIE")->AsVariant()},
           {"VALOR_UNITARIO", Q_Devolucoes->FieldByName("VALOR_UNITARIO")->AsVariant()},
           {"ALIQUOTA_ICMS", dado("ALIQUOTA_ICMS")},
           {"VALOR_TOTAL_ITEM", Variant(valor)},
           {"CODIGO_UNIDADE_MEDIDA", Variant(porCabeca ? unidade : std::string("UN"))},
           {"CODIGO_SITUACAO_TRIBUTARIA", dado("CODIGO_SITUACAO_TRIBUTARIA")},
           {"SITUACAO_TRIBUTARIA_ICMS", dado("SITUACAO_TRIBUTARIA_ICMS")},
           {"SITUACAO_TRIBUTARIA_IPI", dado("SITUACAO_TRIBUTARIA_IPI")},
           {"CODIGO_NATUREZA_OPERACAO", dado("CODIGO_NATUREZA_OPERACAO")},
           {"ID_ESPECIE_GADO", Variant(NumeroCampo(Q_Devolucoes, "ID_ESPECIE_GADO"))},
           {"ICMS_DIFERIDO", dado("ICMS_DIFERIDO")},
           {"SITUACAO_TRIBUTARIA_PIS", metodoB ? dado("SITUACAO_TRIBUTARIA_PIS") : Variant()},
           {"SITUACAO_TRIBUTARIA_COFINS", metodoB ? dado("SITUACAO_TRIBUTARIA_COFINS") : Variant()},
           {"ALIQUOTA_PERCENTUAL_PIS", metodoB ? Variant(pis) : Variant()},
           {"ALIQUOTA_PERCENTUAL_COFINS", metodoB ? Variant(cofins) : Variant()},
           {"BASE_PIS", metodoB ? Variant(valor) : Variant()},
           {"BASE_COFINS", metodoB ? Variant(valor) : Variant()},
           {"VALOR_PIS", metodoB ? Variant(valor * pis / 100) : Variant()},
           {"VALOR_COFINS", metodoB ? Variant(valor * cofins / 100) : Variant()}});
    }
    ExecutaSQL(kSqlTributacaoAvulsa,
               {{"sequencial_nota_entrada", Variant(nota)}, {"codigo_empresa", Empresa()}});
  }

  // The outgoing return note of every seller.
  ExecutaSQL(kSqlTravaNotasEntrada);
  const double cabecas = NumeroCampo(Q_Devolucoes, "TOTAL_QUANTIDADE_DEVOLUCAO");
  const bool deValor = Q_Devolucoes->FieldByName("TIPO")->AsString() == "V";
  auto saida = AbreQuery(kSqlNotaSaidaDevolucao, {{"ID_ACERTO", acerto}});
  double notaSaida;
  if (!saida->IsEmpty()) {
    notaSaida = NumeroCampo(saida.get(), "SEQUENCIAL_NOTA_SAIDA");
    ExecutaSQL(kSqlAtualizaNotaSaidaDevolucao,
               {{"VALOR", Variant(total)},
                {"QUANTIDADE_VOLUMES", kg ? Variant() : Variant(cabecas)},
                {"SEQUENCIAL_NOTA_SAIDA", Variant(notaSaida)}});
  } else {
    notaSaida = ProximoSequencial("VORTA_MAT.SQ_NOTA_SAIDA");
    std::string especie, serie;
    double numero = 0;
    ProximoNumeroNFSaida(notaSaida, especie, serie, numero);
    const bool semPropriedade =
        !pessoaFisica &&
        Q_Parametros->FieldByName("DESTINATARIO_NF_DEVOLUCAO_PJ")->AsString() == "P";
    ExecutaSQL(
        kSqlInsereNotaSaidaDevolucao,
        {{"SEQUENCIAL_NOTA_SAIDA", Variant(notaSaida)},
         {"ESPECIE", Variant(especie)},
         {"SERIE", Variant(serie)},
         {"NOTA_SAIDA", Variant(numero)},
         {"DATA_SAIDA", Variant(DataDaEdit(cxDateEdit2))},
         {"DATA_EMISSAO", Variant(DataDaEdit(cxDateEdit1))},
         {"CODIGO_EMPRESA", Empresa()},
         {"TIPO_FRETE", F_FaturamentoEntrada->MainTable->FieldByName("TIPO_FRETE")->AsVariant()},
         {"VALOR", Variant(total)},
         {"CODIGO_CLIENTE", Q_Acerto->FieldByName("CODIGO_ENTIDADE")->AsVariant()},
         {"SEQUENCIAL_CATEGORIA_PEDIDO",
          Q_Parametros->FieldByName("CATEGORIA_DEVOLUCAO_SAIDA")->AsVariant()},
         {"ID_PROPRIEDADE_RURAL",
          semPropriedade ? Variant() : Q_Acerto->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant()},
         {"QUANTIDADE_VOLUMES", deValor ? Variant(0) : (kg ? Variant() : Variant(cabecas))},
         {"FINALIDADE_EMISSAO",
          deValor ? Q_Parametros->FieldByName("FINALIDADE_EMISSAO_DEV_VALOR")->AsVariant()
                  : Variant()},
         {"OBSERVACOES_CORPO", Variant()},
         {"id_acerto", acerto}});
  }
  ExecutaSQL(kSqlExcluiItensServico, {{"SEQUENCIAL_NOTA_SAIDA", Variant(notaSaida)}});
  const std::string ufEmpresa = F_FaturamentoEntrada->Q_Empresa->FieldByName("UF")->AsString();
  const std::string ufPropriedade = F_FaturamentoEntrada->MainTable->FieldByName("UF")->AsString();
  const Variant natureza =
      ufPropriedade != ufEmpresa
          ? Q_Parametros->FieldByName("NATUREZA_DEV_FORA_ESTADO")->AsVariant()
          : Q_Parametros->FieldByName("NATUREZA_DEV_DENTRO_ESTADO")->AsVariant();
  for (Q_Devolucoes->First(); !Q_Devolucoes->Eof(); Q_Devolucoes->Next()) {
    const bool porCabeca = Q_Devolucoes->FieldByName("TIPO")->AsString() == "C";
    const double quantidade = NumeroCampo(Q_Devolucoes, "QUANTIDADE");
    const double unitario = NumeroCampo(Q_Devolucoes, "VALOR_UNITARIO");
    const double especie = NumeroCampo(Q_Devolucoes, "ID_ESPECIE_GADO");
    ExecutaSQL(kSqlInsereItemServico,
               {{"SEQUENCIAL_ITEM_NOTA_SERVICO",
                 Variant(ProximoSequencial("VORTA_MAT.SQ_ITEM_NOTA_SERVICO"))},
                {"SEQUENCIAL_NOTA_SAIDA", Variant(notaSaida)},
                {"ID_ESPECIE_GADO", especie != 0 ? Variant(especie) : Variant()},
                {"DESCRICAO", Q_Devolucoes->FieldByName("DESCRICAO_ESPECIE")->AsVariant()},
                {"QUANTIDADE", Variant(kg ? 0.0 : quantidade)},
                {"PESO", Variant(kg ? quantidade : 0.0)},
                {"VALOR_UNITARIO", Variant(unitario)},
                {"VALOR_TOTAL",
                 Variant(porCabeca ? quantidade * unitario : NumeroCampo(Q_Devolucoes, "TOTAL"))},
                {"CODIGO_UNIDADE_MEDIDA", Variant(porCabeca ? unidade : std::string("UN"))},
                {"TIPO_DEVOLUCAO", Q_Devolucoes->FieldByName("TIPO")->AsVariant()},
                {"CODIGO_NATUREZA_OPERACAO", natureza},
                {"CODIGO_SITUACAO_TRIBUTARIA", dado("CODIGO_SITUACAO_TRIBUTARIA")},
                {"SITUACAO_TRIBUTARIA_ICMS", dado("SITUACAO_TRIBUTARIA_ICMS")},
                {"SITUACAO_TRIBUTARIA_IPI", dado("SITUACAO_TRIBUTARIA_IPI")},
                {"ICMS", dado("ALIQUOTA_ICMS")},
                {"ICMS_DIFERIDO", dado("ICMS_DIFERIDO")}});
  }
  ExecutaSQL(kSqlEspecieVolumes,
             {{"SEQUENCIAL_NOTA_SAIDA", Variant(notaSaida)}, {"KG", Variant(kg ? 1 : 0)}});
  ExecutaSQL(kSqlTributacaoSaida, {{"sequencial_nota_saida", Variant(notaSaida)}});
  if (pessoaFisica)
    ExecutaSQL(kSqlAbatimento, {{"valor_abatimento_dev", Variant(total)}, {"id_acerto", acerto}});
  AbreExibeNF();
}

void TF_FaturamentoDetalhe::ProximoNumeroNFSaida(double Sequencial, std::string& Especie,
                                                 std::string& Serie, double& Numero) {
  auto nfe = AbreQuery(kSqlNumeroNFe, {{"CODIGO_EMPRESA", Empresa()}});
  auto ven = AbreQuery(kSqlVenDevolucao, {{"CODIGO_EMPRESA", Empresa()}});
  Especie =
      ven->IsEmpty() ? std::string() : ven->FieldByName("ESPECIE_DEV_MATERIA_PRIMA")->AsString();
  Serie = ven->IsEmpty() ? std::string() : ven->FieldByName("SERIE_DEV_MATERIA_PRIMA")->AsString();
  const std::string calculo = ValorConfiguracao("CALCULO_FATURAMENTO").AsString();
  if (utiliza_nfe == 1 && tipo_ambiente == 1) {
    Numero = NumeroCampo(nfe.get(), "NUMERO_NOTA");
    return;
  }
  if (calculo == "METODO_A" || calculo == "METODO_I") {
    Numero = Sequencial;
    return;
  }
  auto numero = [&](const Variant& especie, const Variant& serie, int todas) {
    auto q = AbreQuery(kSqlMaiorNumeroDevolucao, {{"CODIGO_EMPRESA", Empresa()},
                                                  {"ESPECIE", especie},
                                                  {"SERIE", serie},
                                                  {"TODAS", Variant(todas)}});
    return NumeroCampo(q.get(), "NUMERO");
  };
  if (!ven->IsEmpty() && NumeroCampo(ven.get(), "CONTROLA_NUMERACAO_NOTA") != 0) {
    Numero = numero(Variant(Especie), Variant(Serie), 0);
  } else {
    const std::string ramo = RamoAtividadeEmpresa(static_cast<int>(ValorOuZero(Empresa())));
    const bool porSerie = ramo == "FRIG" || ramo == "SOAP" || calculo.empty();
    Numero = numero(Variant("NF"),
                    porSerie && !ven->IsEmpty()
                        ? ven->FieldByName("SERIE_DEVOLUCAO_ENTRADA")->AsVariant()
                        : Variant(),
                    1);
  }
  // A number that turns a round million would be read as the next series'.
  const std::string texto = FormatFloat("0", Numero);
  if (texto.size() > 6 && texto.substr(texto.size() - 6) == "000000") Numero += 1;
}

void TF_FaturamentoDetalhe::ExcluiNotaDevolucao() {
  const Variant acerto = Q_Acerto->FieldByName("ID_ACERTO")->AsVariant();
  AbreExibeNF();
  for (Q_ExibeNF->First(); !Q_ExibeNF->Eof(); Q_ExibeNF->Next())
    if (Q_ExibeNF->FieldByName("TIPO_NOTA")->AsString() == "D" &&
        Q_ExibeNF->FieldByName("SITUACAO")->AsString() == "A") {
      Aviso("A NF de Devolução (" + Q_ExibeNF->FieldByName("NOTA")->AsString() +
            ") já foi impressa, portanto não pode ser excluída.\rCaso deseje excluí-la, por favor "
            "cancele-a primeiro");
      throw EAbort();
    }
  auto saida = AbreQuery(kSqlNotaSaidaDevolucao, {{"ID_ACERTO", acerto}});
  const std::string situacaoSaida =
      saida->IsEmpty() ? std::string() : saida->FieldByName("SITUACAO")->AsString();
  if (situacaoSaida == "I") {
    Aviso(
        "Atenção! A Nota de Devolução (Saída) está impressa, portanto não poderá ser excluída!.\r"
        "Para prosseguir, cancele e depois exclua a Nota de Devolução (Saída) do Acerto.");
    throw EAbort();
  }
  if (situacaoSaida == "C" || situacaoSaida == "R")
    ExecutaSQL(kSqlDesligaSaida, {{"ID_ACERTO", acerto}});
  else
    ExecutaSQL(
        kSqlExcluiSaida,
        {{"ID_ACERTO", acerto},
         {"NOTA", saida->IsEmpty() ? Variant(0)
                                   : saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant()}});
  auto entrada = AbreQuery(kSqlNotaEntradaDevolucao, {{"ID_ACERTO", acerto}});
  const std::string situacaoEntrada =
      entrada->IsEmpty() ? std::string() : entrada->FieldByName("SITUACAO")->AsString();
  if (situacaoEntrada == "I") {
    Aviso(
        "Atenção! A Nota de Devolução (Entrada) está impressa, portanto não pode ser excluída!.\r"
        "Para prosseguir, cancele e depois exclua a Nota de Devolução (Entrada) do Acerto.");
    throw EAbort();
  }
  if (situacaoEntrada == "C" || situacaoEntrada == "R")
    ExecutaSQL(kSqlDesligaEntrada, {{"ID_ACERTO", acerto}});
  else
    ExecutaSQL(kSqlExcluiEntrada,
               {{"ID_ACERTO", acerto},
                {"NOTA", entrada->IsEmpty()
                             ? Variant(0)
                             : entrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant()}});
  AbreExibeNF();
}

}  // namespace vorta
