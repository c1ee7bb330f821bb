// The settlement's notes: those a seller firm issues (with their
// complements and the plant's own) and, for a natural person, the
// producer's notes linked to the settlement. Payment forms, advances and
// occurrences follow the selected note.
#include <vector>

#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasFiscais.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/RotinasTransacao.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"
#include "livestock/settlement/U_ItemFaturamentoDetalheNotasFiscais.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Both joins to the NF-e are outer, so a settlement note with no incoming note or no NF-e still
// comes back, and its null status falls into the ELSE and reads 'Processamento'. The status texts
// are more than display: SpeedButton19Click compares them with "Autorizada" and "Cancelada", so
// rewording a label here would let such a note be deleted.
const char* const kSqlAcertoNotaFiscal = R"sql(
SELECT /*PRG# 3331*/ ANF.ID_ACERTO_NOTA_FISCAL, ANF.ID_ACERTO, ANF.TIPO_NOTA, ANF.ID_NOTA_FISCAL_PRODUTOR,
       ANF.NUMERO_NOTA, ANF.ESPECIE, ANF.SERIE, ANF.VALOR, ANF.BASE_ICMS, ANF.ALIQUOTA_ICMS, ANF.DATA_EMISSAO,
       ANF.DATA_ENTRADA, ANF.CHAVE_ACESSO, NVL(ANF.MODELO_DOCUMENTO_FISCAL, 4) MODELO_DOCUMENTO_FISCAL,
       ANF.CATEGORIA_NOTA_PROPRIA, ANF.OBSERVACAO_NFE, ANF.CATEGORIA_COMPLEMENTO, ANF.SEQUENCIAL_NOTA_ENTRADA,
       CASE WHEN ANF.TIPO_NOTA = 'C' THEN 1 ELSE 0 END "Complemento",
       C1.DESCRICAO descricao_categoria, C2.DESCRICAO desc_categoria_complemento,
       CASE NF.SITUACAO WHEN 'D' THEN 'Digitação' WHEN 'A' THEN 'Autorizada' WHEN 'C' THEN 'Cancelada'
                        WHEN 'G' THEN 'Denegada' ELSE 'Processamento' END situacao,
       DECODE(ANF.TIPO_NOTA, 'J', 'Terceiro', 'C', 'Terceiro Complemento', 'P', 'Própria', 'Própria') tipo_nota_descricao
  FROM VORTA_PEC.ACERTO_NOTA_FISCAL anf
  LEFT JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN VORTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
  LEFT JOIN VORTA_MAT.CATEGORIA_NOTA_ENTRADA C1 ON C1.SEQUENCIAL_CATEGORIA_ENTRADA = ANF.CATEGORIA_NOTA_PROPRIA
  LEFT JOIN VORTA_MAT.CATEGORIA_NOTA_ENTRADA C2 ON C2.SEQUENCIAL_CATEGORIA_ENTRADA = ANF.CATEGORIA_COMPLEMENTO
 WHERE anf.id_acerto = :id_acerto
 ORDER BY ANF.ID_ACERTO_NOTA_FISCAL
)sql";

// SEQUENCIAL_NOTA_ENTRADA is left out here and in kSqlAlteraNota. The link to the incoming note
// does not come from this screen's record, and posting an edit must not write a stale copy over
// it.
const char* const kSqlInsereNota = R"sql(
INSERT /*PRG# 3331*/ INTO VORTA_PEC.ACERTO_NOTA_FISCAL
  (ID_ACERTO_NOTA_FISCAL, ID_ACERTO, TIPO_NOTA, ID_NOTA_FISCAL_PRODUTOR, NUMERO_NOTA, ESPECIE, SERIE, VALOR,
   BASE_ICMS, ALIQUOTA_ICMS, DATA_EMISSAO, DATA_ENTRADA, CHAVE_ACESSO, MODELO_DOCUMENTO_FISCAL,
   CATEGORIA_NOTA_PROPRIA, OBSERVACAO_NFE, CATEGORIA_COMPLEMENTO)
VALUES
  (:ID_ACERTO_NOTA_FISCAL, :ID_ACERTO, :TIPO_NOTA, :ID_NOTA_FISCAL_PRODUTOR, :NUMERO_NOTA, :ESPECIE, :SERIE, :VALOR,
   :BASE_ICMS, :ALIQUOTA_ICMS, :DATA_EMISSAO, :DATA_ENTRADA, :CHAVE_ACESSO, :MODELO_DOCUMENTO_FISCAL,
   :CATEGORIA_NOTA_PROPRIA, :OBSERVACAO_NFE, :CATEGORIA_COMPLEMENTO)
)sql";

// The row is found by the OLD_ value of the key, the one it had when it was read, so the statement
// still hits the right row if the key field was touched in the edit.
const char* const kSqlAlteraNota = R"sql(
UPDATE /*PRG# 3331*/ VORTA_PEC.ACERTO_NOTA_FISCAL
   SET ID_ACERTO = :ID_ACERTO, TIPO_NOTA = :TIPO_NOTA, ID_NOTA_FISCAL_PRODUTOR = :ID_NOTA_FISCAL_PRODUTOR,
       NUMERO_NOTA = :NUMERO_NOTA, ESPECIE = :ESPECIE, SERIE = :SERIE, VALOR = :VALOR, BASE_ICMS = :BASE_ICMS,
       ALIQUOTA_ICMS = :ALIQUOTA_ICMS, DATA_EMISSAO = :DATA_EMISSAO, DATA_ENTRADA = :DATA_ENTRADA,
       CHAVE_ACESSO = :CHAVE_ACESSO, MODELO_DOCUMENTO_FISCAL = :MODELO_DOCUMENTO_FISCAL,
       CATEGORIA_NOTA_PROPRIA = :CATEGORIA_NOTA_PROPRIA, OBSERVACAO_NFE = :OBSERVACAO_NFE,
       CATEGORIA_COMPLEMENTO = :CATEGORIA_COMPLEMENTO
 WHERE ID_ACERTO_NOTA_FISCAL = :OLD_ID_ACERTO_NOTA_FISCAL
)sql";

// This removes the settlement note's own row and nothing that hangs from it. Titles go beforehand
// through ExcluiTitulosPagarNota, and the incoming note afterwards through kSqlDesfazNotaAcerto.
const char* const kSqlExcluiNota = R"sql(
DELETE /*PRG# 3331*/ FROM VORTA_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO_NOTA_FISCAL = :OLD_ID_ACERTO_NOTA_FISCAL
)sql";

// Every other note of the settlement counts but a cancelled or denied NF-e:
// the notes the settlement's package books as incoming notes carry no NF-e
// of their own, and are the seller's all the same.
const char* const kSqlOutrasNotas = R"sql(
SELECT tmp.valor_notas, vorta_pec.pkg_acerto.valor_devolucao_acerto(tmp.id_acerto) valor_devolucao,
       tmp.valor_funrural, tmp.valor_bruto
  FROM (SELECT a.id_acerto, sum(a.valor) valor_notas, ac.valor_bruto,
               CASE WHEN pr.destaca_funrural_nota = 2 THEN NVL(ac.valor_funrural, 0) ELSE 0 END valor_funrural
          FROM vorta_pec.acerto_nota_fiscal a
          LEFT JOIN vorta_mat.nota_entrada ne ON ne.sequencial_nota_entrada = a.sequencial_nota_entrada
          LEFT JOIN vorta_nfe.nota_fiscal nfe ON nfe.id_nota_fiscal = ne.id_nota_fiscal
          JOIN vorta_pec.acerto ac ON ac.id_acerto = a.id_acerto
          JOIN vorta_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = ac.id_ordem_compra_gado
          JOIN vorta_pec.parametros pr ON pr.codigo_empresa = oc.codigo_empresa
         WHERE NVL(nfe.situacao, ' ') NOT IN ('C','G')
           AND a.id_acerto = :id_acerto
           AND a.id_acerto_nota_fiscal <> :id_acerto_nota_fiscal
         GROUP BY a.id_acerto, ac.valor_bruto, ac.valor_funrural, pr.destaca_funrural_nota) tmp
)sql";

// 'J' is the third-party note. Types 'C' and 'P' may only be entered when this query finds a row
// for the settlement.
const char* const kSqlTemNotaTerceiro = R"sql(
SELECT /*PRG# 3331*/ 1 FROM VORTA_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO = :ID_ACERTO AND TIPO_NOTA = 'J'
)sql";

// Only an active complement category may carry a complement note.
const char* const kSqlCategoriaComplemento = R"sql(
SELECT /*PRG# 3331*/ 1 FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND NOTA_COMPLEMENTO = 1 AND ATIVA = 1
)sql";

// The issuer an NF-e key of the seller must name: the farm's own CNPJ, else
// the rancher's document, else the entity's, as the state's register keeps it
// (digits only: the registers store it formatted).
const char* const kSqlDocumentoPropriedade = R"sql(
SELECT est.codigo_orgao_sefaz,
       lpad(vorta.so_numero(nvl(p.cnpj_propriedade, nvl(decode(pec.UTILIZA_CNPJ_SEFAZ, 0, pec.cpf_cnpj, pec.cnpj), vorta.so_numero(ent.cpf_cnpj)))),14,'0') cpf_cnpj
  FROM vorta_pec.propriedade_rural p, vorta_fin.cep, vorta_fin.cidade cid, vorta_mat.estado est,
       vorta_pec.pecuarista pec, vorta_ven.entidade ent
 WHERE p.id_propriedade_rural = :id_propriedade_rural
   AND cep.cep = p.cep
   AND cid.codigo = cep.codigo_cidade
   AND est.uf = cid.uf
   AND pec.id_entidade(+) = p.id_entidade
   AND ent.id_entidade = p.id_entidade
)sql";

// The package reads the settlement note by its key, so the row must already be in the table when
// this runs; Q_AcertoNotaFiscalAfterPost applies the cached row first for that reason.
const char* const kSqlGeraNotaAcerto = R"sql(
begin vorta_pec.pkg_acerto.gera_acerto_nota_fiscal(:p_id_acerto, :p_id_acerto_nota_fiscal); end;
)sql";

// This takes the settlement alone and no note, because one note entered or changed can shift the
// share of the others. It runs after the note has been generated.
const char* const kSqlRateioFunruralNotas = R"sql(
begin vorta_pec.pkg_acerto.rateio_funrural_tributacao(:p_id_acerto); end;
)sql";

// A complement or own note still standing: any but a cancelled or denied
// NF-e, those without an NF-e of their own included.
const char* const kSqlExisteValida = R"sql(
 select 1 existe from vorta_pec.acerto_nota_fiscal an
   left join vorta_mat.nota_entrada n on n.sequencial_nota_entrada = an.sequencial_nota_entrada
   left join vorta_nfe.nota_fiscal nfe on nfe.id_nota_fiscal = n.id_nota_fiscal
  where an.id_acerto = :id_acerto and an.tipo_nota <> 'J'
    and NVL(nfe.situacao, ' ') NOT IN ('C','G')
)sql";

// Counts every title tied to the incoming note, paid ones and advances included. A count above
// zero therefore does not mean kSqlTitulosNota will find something to delete; its list may still
// be empty.
const char* const kSqlQtdTitulos = R"sql(
 SELECT COUNT(*) QTD_TIT FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// The note's own instalments. An advance's title the note deducts (an
// advance or contract title) and a title already paid are money the
// payables keep: they stay, whatever happens to the note.
const char* const kSqlTitulosNota = R"sql(
 SELECT SEQUENCIAL_TITULO_PAGAR FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
    AND DATA_BAIXA IS NULL AND NVL(ORIGEM, ' ') NOT IN ('A', 'T')
)sql";

// Looks the title up by its own key, not by note or settlement, so a payment form is found
// wherever it was entered.
const char* const kSqlValidaExistenciaFormaPagamento = R"sql(
SELECT 1 FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

const char* const kSqlExcluiFormasTitulo = R"sql(
 DELETE FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

// The instalment dates name the title, so they are removed before kSqlExcluiTitulo removes the
// title they name.
const char* const kSqlExcluiVencimentosTitulo = R"sql(
 DELETE FROM VORTA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

const char* const kSqlExcluiTitulo = R"sql(
 DELETE FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

// Advances deducted by the incoming note. Any at all makes SpeedButton19Click refuse the deletion,
// since they have a removal of their own.
const char* const kSqlAdiantamentosDaNota = R"sql(
SELECT /*PRG# 3331*/ COUNT(*) QUANTIDADE FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// Tells whether a different settlement note names the same incoming note. It is run after the row
// has been deleted, and the exclusion by key keeps the answer the same whether or not that row is
// still there.
const char* const kSqlOutrasLinhasDaNota = R"sql(
SELECT /*PRG# 3331*/ COUNT(*) QUANTIDADE FROM VORTA_PEC.ACERTO_NOTA_FISCAL
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND ID_ACERTO_NOTA_FISCAL <> :ID_ACERTO_NOTA_FISCAL
)sql";

// What entering a settlement note made goes with it: the incoming note the
// package booked for it, with its taxes, instalment dates and payment forms,
// the occurrences and complement species typed on it, and the settlement's
// link to it. A title that stays (an advance's, a paid one) loses only its
// link to the note. Left behind, the incoming note stays in the books with
// no settlement note standing for it, and the note entered again is booked
// twice.
const char* const kSqlDesfazNotaAcerto = R"sql(
BEGIN
  DELETE /*PRG# 3331*/ FROM VORTA_PEC.OCORRENCIA_ACERTO
   WHERE ID_ACERTO = :ID_ACERTO AND ID_ACERTO_NOTA_FISCAL = :ID_ACERTO_NOTA_FISCAL;
  DELETE /*PRG# 3331*/ FROM VORTA_PEC.ACERTO_ESPECIE_COMPLEMENTO
   WHERE ID_ACERTO_NOTA_FISCAL = :ID_ACERTO_NOTA_FISCAL AND ID_ACERTO = :ID_ACERTO;
  DELETE /*PRG# 3331*/ FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO
   WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND ID_ACERTO = :ID_ACERTO;
  DELETE /*PRG# 3331*/ FROM VORTA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA;
  UPDATE /*PRG# 3331*/ VORTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL
   WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA;
  DELETE /*PRG# 3331*/ FROM VORTA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA;
  DELETE /*PRG# 3331*/ FROM VORTA_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA;
  DELETE /*PRG# 3331*/ FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA;
  UPDATE /*PRG# 3331*/ VORTA_PEC.ACERTO SET SEQUENCIAL_NOTA_ENTRADA = NULL
   WHERE ID_ACERTO = :ID_ACERTO AND SEQUENCIAL_NOTA_ENTRADA = :NOTA;
  UPDATE /*PRG# 3331*/ VORTA_PEC.ACERTO SET SEQUENCIAL_NOTA_COMPLEMENTO = NULL
   WHERE ID_ACERTO = :ID_ACERTO AND SEQUENCIAL_NOTA_COMPLEMENTO = :NOTA;
END;
)sql";

// TRUNC drops the time of day from the issue date. The rows depend on id_acerto alone, so a
// producer's note shows up here once kSqlVinculaNota has stamped the settlement on it and
// disappears when the stamp is cleared.
const char* const kSqlNotaFiscalProdutor = R"sql(
SELECT /*PRG# 3331*/ nfp.ID_NOTA_FISCAL_PRODUTOR, nfp.NUMERO_NOTA_FISCAL_PRODUTOR, nfp.SERIE,
       TRUNC(nfp.DATA_EMISSAO) DATA_EMISSAO, nfp.VALOR_TOTAL, nfp.BASE_CALCULO_ICMS, nfp.ALIQUOTA_ICMS,
       nfp.VALOR_ICMS, nfp.ID_ORDEM_COMPRA_GADO, nfp.ID_PROPRIEDADE_RURAL, nfp.ID_ENTIDADE, nfp.ID_ACERTO
  FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR nfp
 WHERE nfp.id_acerto = :id_acerto
 ORDER BY nfp.NUMERO_NOTA_FISCAL_PRODUTOR
)sql";

// A key of 0 means all notes: DECODE then compares the column with itself, which holds for each
// row. With id_nota_fiscal_produtor = 0 every note of the order and farm is returned; with 57 only
// note 57 is, and only if it belongs to that order and farm.
const char* const kSqlNotasVincular = R"sql(
SELECT nfp.id_nota_fiscal_produtor  FROM vorta_pec.nota_fiscal_produtor nfp
 WHERE nfp.id_ordem_compra_gado = :id_ordem_compra_gado
   AND nfp.id_propriedade_rural = :id_propriedade_rural
   AND nfp.id_nota_fiscal_produtor = decode(:id_nota_fiscal_produtor, 0, nfp.id_nota_fiscal_produtor, :id_nota_fiscal_produtor)
)sql";

// The link is a single column on the producer's note, so a note belongs to one settlement at a
// time and linking it again moves it to the new one.
const char* const kSqlVinculaNota = R"sql(
 UPDATE vorta_pec.nota_fiscal_produtor     SET id_acerto = :id_acerto   where id_nota_fiscal_produtor = :id_nota_fiscal_produtor 
)sql";

// Only the link is cleared. The producer's note itself stays registered and can be linked again.
const char* const kSqlDesvinculaNota = R"sql(
UPDATE vorta_pec.nota_fiscal_produtor    SET id_acerto = null WHERE id_nota_fiscal_produtor = :id_nota_fiscal_produtor
)sql";

// The column titles double as field names. PesquisaNotaProdutorAfterOpen looks up "Nota
// " with its trailing spaces, so the alias must be changed in both places or in neither. The value
// the clerk picks is used as ID_NOTA_FISCAL_PRODUTOR, which is the column titled "Chave".
const char* const kSqlPesquisaNotaProdutor = R"sql(
SELECT N.NUMERO_NOTA_FISCAL_PRODUTOR "Nota              ", N.SERIE "Série", N.DATA_EMISSAO "Data Emissão",
       N.BASE_CALCULO_ICMS "Base ICMS", N.ALIQUOTA_ICMS "Aliquota ICMS", N.VALOR_ICMS "Valor ICMS",
       N.VALOR_TOTAL "valor Total", N.ID_NOTA_FISCAL_PRODUTOR "Chave"
  FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
 WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND N.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
   AND N.ID_ENTIDADE = :ID_ENTIDADE
)sql";

// Only shows the message. A caller that has to stop the operation throws EAbort right after it,
// which ends the action without a second error message.
void AvisoNotas(const std::string& texto) {
  Application().MessageBox(texto, "Atenção", MB_OK | MB_ICONWARNING);
}

}  // namespace

// Has to run before MontaNotas and MontaNotasProdutor, which bind their grids to the data sources
// created here. The handlers carry the rules of a note: defaults on a new record, checks before
// post and before delete, and writing to the database after each.
void TF_ItemFaturamentoDetalhe::MontaDatasetsNotas() {
  Q_AcertoNotaFiscal = QueryDaTela(this, "Q_AcertoNotaFiscal", kSqlAcertoNotaFiscal);
  // These four come from joins and from CASE or DECODE expressions, not from the note's own table,
  // so their type and width are stated here.
  for (const char* c :
       {"descricao_categoria", "desc_categoria_complemento", "situacao", "tipo_nota_descricao"})
    Q_AcertoNotaFiscal->SetFieldType(c, ftString, 100);
  Q_AcertoNotaFiscal->SetFieldType("Complemento", ftFloat);
  Q_AcertoNotaFiscal->SetFieldType("MODELO_DOCUMENTO_FISCAL", ftFloat);
  // The query joins five tables, so the statements that write a note are given by hand and touch
  // ACERTO_NOTA_FISCAL alone. Changes stay cached until ApplyUpdates, which the AfterPost and
  // AfterDelete handlers call.
  AtualizacaoDaQuery(
      this, "UPD_AcertoNotaFiscal", Q_AcertoNotaFiscal,
      {.InsertSQL = kSqlInsereNota, .ModifySQL = kSqlAlteraNota, .DeleteSQL = kSqlExcluiNota});
  Q_AcertoNotaFiscal->BeforeOpen = [this](TDataSet& ds) { Q_AcertoNotaFiscalBeforeOpen(ds); };
  Q_AcertoNotaFiscal->AfterOpen = [this](TDataSet& ds) { Q_AcertoNotaFiscalAfterOpen(ds); };
  Q_AcertoNotaFiscal->AfterScroll = [this](TDataSet& ds) { Q_AcertoNotaFiscalAfterScroll(ds); };
  // Despite its name the AfterInsert handler hangs on OnNewRecord, so the key and the defaults are
  // in place before anybody fills in the record.
  Q_AcertoNotaFiscal->OnNewRecord = [this](TDataSet& ds) { Q_AcertoNotaFiscalAfterInsert(ds); };
  Q_AcertoNotaFiscal->BeforePost = [this](TDataSet& ds) { Q_AcertoNotaFiscalBeforePost(ds); };
  Q_AcertoNotaFiscal->AfterPost = [this](TDataSet& ds) { Q_AcertoNotaFiscalAfterPost(ds); };
  Q_AcertoNotaFiscal->BeforeDelete = [this](TDataSet& ds) { Q_AcertoNotaFiscalBeforeDelete(ds); };
  Q_AcertoNotaFiscal->AfterDelete = [this](TDataSet& ds) { Q_AcertoNotaFiscalAfterDelete(ds); };
  DS_AcertoNotaFiscal = FonteDe(this, "DS_AcertoNotaFiscal", Q_AcertoNotaFiscal);
  // Kept as one query of the screen because ExcluiTitulosPagarNota reopens it for each title with
  // another parameter.
  Q_ValidaExistenciaFormaPagamento =
      QueryDaTela(this, "Q_ValidaExistenciaFormaPagamento", kSqlValidaExistenciaFormaPagamento);
  Q_NotaFiscalProdutor = QueryDaTela(this, "Q_NotaFiscalProdutor", kSqlNotaFiscalProdutor);
  Q_NotaFiscalProdutor->AfterOpen = [this](TDataSet& ds) { Q_NotaFiscalProdutorAfterOpen(ds); };
  DsNotaFiscalProdutor = FonteDe(this, "DsNotaFiscalProdutor", Q_NotaFiscalProdutor);
}

// The grid is read-only on purpose: a note is entered through the dialog opened by
// SpeedButton17Click and removed through SpeedButton19Click, which unwind the funds first and work
// them out again afterwards. Typing in the grid would go round both.
void TF_ItemFaturamentoDetalhe::MontaNotas() {
  cxGrid1 = make<TDBGrid>(this, "cxGrid1", GroupBox4);
  cxGrid1->SetDataSource(DS_AcertoNotaFiscal);
  cxGrid1->ReadOnly = true;
  for (auto [campo, titulo] :
       {std::pair{"tipo_nota_descricao", "Tipo Nota"}, std::pair{"NUMERO_NOTA", "Nota Fiscal"},
        std::pair{"ESPECIE", "Espécie"}, std::pair{"SERIE", "Série"},
        std::pair{"situacao", "Situação"}, std::pair{"ALIQUOTA_ICMS", "% ICMS"},
        std::pair{"BASE_ICMS", "Base de Cálculo"}, std::pair{"VALOR", "Valor Total"}})
    cxGrid1->AddColumn(campo)->Title.Caption = titulo;
  SpeedButton17 = Botao(this, "SpeedButton17", GroupBox4, "", "Inclui NF PJ / NFe");
  SpeedButton17->OnClick = [this](TObject* s) { SpeedButton17Click(s); };
  SpeedButton19 = Botao(this, "SpeedButton19", GroupBox4, "", "Exclui NF PJ / NFe");
  SpeedButton19->OnClick = [this](TObject* s) { SpeedButton19Click(s); };
}

// Grade returns the view and also fills cxGrid2 through the pointer. Editing is off because this
// screen only links and unlinks producer's notes and does not change their figures.
void TF_ItemFaturamentoDetalhe::MontaNotasProdutor() {
  cxGrid2DBTableView1 = Grade(this, "cxGrid2", TabSheet6, DsNotaFiscalProdutor, &cxGrid2);
  cxGrid2DBTableView1->OptionsData.Editing = false;
  for (auto [campo, titulo] :
       {std::pair{"NUMERO_NOTA_FISCAL_PRODUTOR", "Nota"}, std::pair{"SERIE", "Série"},
        std::pair{"DATA_EMISSAO", "Data Emissão"}, std::pair{"BASE_CALCULO_ICMS", "Base ICMS"},
        std::pair{"VALOR_ICMS", "ICMS"}, std::pair{"VALOR_TOTAL", "Valor Total"}})
    Coluna(cxGrid2DBTableView1, campo, titulo);
  // The clerk compares the producer's notes with the settlement by their
  // sums.
  cxGrid2DBTableView1->OptionsView.Footer = true;
  cxGrid2DBTableView1->DataController.FooterSummaryItems = {
      {"BASE_CALCULO_ICMS", skSum, "#,##0.00"},
      {"VALOR_ICMS", skSum, "#,##0.00"},
      {"VALOR_TOTAL", skSum, "#,##0.00"}};
  SpeedButton18 = Botao(this, "SpeedButton18", TabSheet6, "", "Inclui Nota do Produtor");
  SpeedButton18->OnClick = [this](TObject* s) { SpeedButton18Click(s); };
  SpeedButton20 = Botao(this, "SpeedButton20", TabSheet6, "", "Exclui Nota do Produtor");
  SpeedButton20->OnClick = [this](TObject* s) { SpeedButton20Click(s); };
}

// Closing first makes the open run again, and with it BeforeOpen, which binds the settlement that
// is current now. The position in the list is lost, so a caller that cares must locate its row
// afterwards, as SpeedButton17Click does.
void TF_ItemFaturamentoDetalhe::AbreNotas() {
  Q_AcertoNotaFiscal->Close();
  Q_AcertoNotaFiscal->Open();
}

// With notes in the list the selected one decides, even when it has no incoming note yet; the
// settlement's own link is used only when the list is closed or empty. If the selected note points
// to 812 and the settlement to 700, the result is 812; with no notes it is 700.
double TF_ItemFaturamentoDetalhe::NotaAtual() const {
  if (Q_AcertoNotaFiscal->Active() && !Q_AcertoNotaFiscal->IsEmpty())
    return NumeroCampo(Q_AcertoNotaFiscal, "SEQUENCIAL_NOTA_ENTRADA");
  return NumeroCampo(F_FaturamentoDetalhe->Q_Acerto, "SEQUENCIAL_NOTA_ENTRADA");
}

// Unlike NotaAtual there is no fallback to the settlement: 0 means that no note is selected, and
// callers must not take it for a key.
double TF_ItemFaturamentoDetalhe::IdNotaAtual() const {
  if (Q_AcertoNotaFiscal->Active() && !Q_AcertoNotaFiscal->IsEmpty())
    return NumeroCampo(Q_AcertoNotaFiscal, "ID_ACERTO_NOTA_FISCAL");
  return 0;
}

// Enters a note through the dialog. The funds are undone before the dialog opens and worked out
// again after it closes, since a note may change what they rest on; the list is then read afresh
// and the cursor put back on the note just entered.
void TF_ItemFaturamentoDetalhe::SpeedButton17Click(TObject*) {
  if (AcertoEncerrado()) return;
  AtivaQuery();
  // A note is refused until the settlement has slaughtered lots, and the refusal comes before
  // DesfazFundos so that nothing needs restoring.
  if (Q_LotesAbatidos->IsEmpty()) {
    AvisoNotas("Atenção! Informe os Lotes Abatidos do Acerto!");
    return;
  }
  DesfazFundos();
  {
    // Declared before the dialog so that it runs last: scope guards unwind in reverse, so the
    // dialog is freed first and the funds are recalculated after it. Both happen even if the
    // dialog leaves by an exception.
    ScopeExit depois([this] { CalculaFundos(); });
    auto* dialogo =
        make<TF_ItemFaturamentoDetalheNotasFiscais>(this, "F_ItemFaturamentoDetalheNotasFiscais");
    ScopeExit libera([dialogo] { dialogo->Free(); });
    dialogo->NovoRegistro(Q_AcertoNotaFiscal);
  }
  // The key is copied before AbreNotas, which closes the query and loses the current row. An empty
  // list gives a null Variant, and the Locate below is then skipped.
  const Variant atual = Q_AcertoNotaFiscal->IsEmpty()
                            ? Variant()
                            : Q_AcertoNotaFiscal->FieldByName("ID_ACERTO_NOTA_FISCAL")->AsVariant();
  AbreNotas();
  if (!atual.IsNull()) Q_AcertoNotaFiscal->Locate("ID_ACERTO_NOTA_FISCAL", atual);
  TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
  // The default from the parameters is filled in only while the field is null, so a choice already
  // made for the settlement is kept. The settlement is left in edit state; nothing here posts it.
  if (acerto->FieldByName("DEVOLUCAO_FINANCEIRA")->IsNull()) {
    if (!acerto->Editing()) acerto->Edit();
    acerto->FieldByName("DEVOLUCAO_FINANCEIRA")
        ->SetValue(
            F_FaturamentoEntrada->Q_ParametrosMateriais->FieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT")
                ->AsVariant());
  }
}

// Deletes the selected note and what was booked for it. All refusals come first, then the question
// to the clerk, and only then are the funds undone and the data touched, so leaving early changes
// nothing.
void TF_ItemFaturamentoDetalhe::SpeedButton19Click(TObject*) {
  if (AcertoEncerrado()) return;
  if (!Q_AcertoNotaFiscal->Active() || Q_AcertoNotaFiscal->IsEmpty()) return;
  // Only an authorized or a cancelled NF-e blocks the deletion. "Digitação", "Denegada" and
  // "Processamento" go through, and the last also covers notes that have no NF-e at all.
  const std::string situacao = Q_AcertoNotaFiscal->FieldByName("situacao")->AsString();
  if (situacao == "Autorizada") {
    AvisoNotas("Atenção! Operação não permitida a Nota Fiscal está Autorizada!");
    throw EAbort();
  }
  if (situacao == "Cancelada") {
    AvisoNotas("Atenção! Operação não permitida a Nota Fiscal está Cancelada!");
    throw EAbort();
  }
  TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
  // A paid instalment of the settlement is money out of the plant, and the
  // note that stands for it cannot go.
  if (F_FaturamentoDetalhe->TituloBaixadoAcerto(true, NumeroCampo(acerto, "ID_ACERTO")))
    throw EAbort();
  // Read now because the row is gone after Delete, while the steps that follow it still need the
  // incoming note's key. Zero or less is treated as no incoming note.
  const double nota = NumeroCampo(Q_AcertoNotaFiscal, "SEQUENCIAL_NOTA_ENTRADA");
  // The advances the note deducts go first, through their own removal, which
  // works the settlement out again without them.
  if (nota > 0 &&
      NumeroCampo(
          AbreQuery(kSqlAdiantamentosDaNota, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(nota)}}).get(),
          "QUANTIDADE") > 0) {
    AvisoNotas(
        "Atenção! Operação não permitida, primeiro exclua os Adiantamentos desta Nota Fiscal!");
    throw EAbort();
  }
  // Asked after the checks, so the clerk is never asked to confirm something that would then be
  // refused by them. Any answer but yes leaves with the funds untouched.
  if (Application().MessageBox("Confirma a exclusão desta Nota Fiscal?", "Atenção",
                               MB_YESNO | MB_ICONWARNING) != IDYES)
    return;
  DesfazFundos();
  // Registered right after DesfazFundos so the funds are worked out again on every way out,
  // whether the deletion succeeds, is refused by BeforeDelete or fails in the database.
  ScopeExit depois([this] { CalculaFundos(); });
  try {
    // Titles, settlement note and incoming note go in one transaction, as a failure halfway would
    // otherwise leave an incoming note without the titles or the settlement note it belongs to.
    NaTransacao(*Q_AcertoNotaFiscal->Database(), [this, acerto, nota] {
      // Copied before the deletion: afterwards the cursor stands on another row, and its key would
      // name the wrong note in the statements below.
      const Variant linha = Q_AcertoNotaFiscal->FieldByName("ID_ACERTO_NOTA_FISCAL")->AsVariant();
      if (nota > 0 && NotaPossuiTituloPagar(nota)) ExcluiTitulosPagarNota(nota);
      // Fires BeforeDelete, which refuses a third-party note while a complement or own note still
      // stands, and then AfterDelete, which sends the DELETE to the database. A refusal leaves as
      // an exception, through the catch below.
      Q_AcertoNotaFiscal->Delete();
      if (nota <= 0) return;
      // An incoming note another settlement note also names stays for it.
      auto outras = AbreQuery(kSqlOutrasLinhasDaNota, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(nota)},
                                                       {"ID_ACERTO_NOTA_FISCAL", linha}});
      if (NumeroCampo(outras.get(), "QUANTIDADE") > 0) return;
      ExecutaSQL(kSqlDesfazNotaAcerto,
                 {{"ID_ACERTO", acerto->FieldByName("ID_ACERTO")->AsVariant()},
                  {"ID_ACERTO_NOTA_FISCAL", linha},
                  {"NOTA", Variant(nota)}});
    });
  } catch (...) {
    // The row may already be gone from the cached list although the database kept it, so the notes
    // are read again before the error goes on. CalculaFundos runs after this, when the exception
    // leaves the method.
    AbreNotas();
    throw;
  }
}

// Answers for any title of the note, including those ExcluiTitulosPagarNota leaves alone, so true
// only means that the list is worth reading.
bool TF_ItemFaturamentoDetalhe::NotaPossuiTituloPagar(double sequencial_nota_entrada) {
  auto q =
      AbreQuery(kSqlQtdTitulos, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencial_nota_entrada)}});
  return NumeroCampo(q.get(), "QTD_TIT") > 0;
}

// Removes the unpaid instalments of the note together with their payment forms and due dates. Paid
// titles and those of origin 'A' or 'T' are filtered out by kSqlTitulosNota and later lose just
// their link to the note in kSqlDesfazNotaAcerto.
void TF_ItemFaturamentoDetalhe::ExcluiTitulosPagarNota(double sequencial_nota_entrada) {
  // The keys are gathered first and the query closed at the end of the block, so that no cursor is
  // open over TITULO_PAGAR while its rows are being deleted.
  std::vector<Variant> proprios;
  {
    auto titulos =
        AbreQuery(kSqlTitulosNota, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencial_nota_entrada)}});
    for (titulos->First(); !titulos->Eof(); titulos->Next())
      proprios.push_back(titulos->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsVariant());
  }
  // For each title the rows that refer to it go first, the payment forms and the instalment dates,
  // and the title itself last; the other way round they would be left pointing to a title that no
  // longer exists.
  for (const Variant& titulo : proprios) {
    TQuery* existe = Q_ValidaExistenciaFormaPagamento;
    // Closed before the parameter changes, otherwise the answer for the previous title would still
    // be standing.
    existe->Close();
    existe->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(titulo);
    existe->Open();
    if (!existe->IsEmpty())
      ExecutaSQL(kSqlExcluiFormasTitulo, {{"SEQUENCIAL_TITULO_PAGAR", titulo}});
    ExecutaSQL(kSqlExcluiVencimentosTitulo, {{"SEQUENCIAL_TITULO_PAGAR", titulo}});
    ExecutaSQL(kSqlExcluiTitulo, {{"SEQUENCIAL_TITULO_PAGAR", titulo}});
  }
}

// Links one producer's note to the settlement, or all those of the order and farm when
// id_nota_fiscal_produtor is 0. The settlement must be stored before any link is written, because
// the link is its key on the producer's note.
void TF_ItemFaturamentoDetalhe::VinculaNotaFiscalProdutor(double id_propriedade_rural,
                                                          double id_nota_fiscal_produtor,
                                                          double id_acerto,
                                                          double id_ordem_compra_gado) {
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  TQuery* acerto = detalhe->Q_Acerto;
  if (acerto->State() == dsInsert) {
    // The settlement is stored first, without a note: the producer's notes
    // are linked to its key, and the lot added next writes the note.
    detalhe->situacao_acerto = "NFP";
    Grava();
    // The settlement is put back in edit state after being stored, so the clerk can carry on with
    // the screen as before.
    if (!acerto->Editing()) acerto->Edit();
  }
  // One transaction for the whole list: with key 0 several notes may be linked, and they are to be
  // linked together or not at all.
  NaTransacao(*acerto->Database(), [&] {
    auto notas = AbreQuery(kSqlNotasVincular,
                           {{"id_ordem_compra_gado", Variant(id_ordem_compra_gado)},
                            {"id_propriedade_rural", Variant(id_propriedade_rural)},
                            {"id_nota_fiscal_produtor", Variant(id_nota_fiscal_produtor)}});
    for (notas->First(); !notas->Eof(); notas->Next())
      ExecutaSQL(kSqlVinculaNota, {{"id_acerto", Variant(id_acerto)},
                                   {"id_nota_fiscal_produtor",
                                    notas->FieldByName("id_nota_fiscal_produtor")->AsVariant()}});
  });
  // This query has no BeforeOpen handler, so the settlement is bound here. The parameter stays
  // set, and SpeedButton20Click relies on it when it just closes and reopens the query.
  Q_NotaFiscalProdutor->Close();
  Q_NotaFiscalProdutor->ParamByName("id_acerto").SetValue(Variant(id_acerto));
  Q_NotaFiscalProdutor->Open();
}

void TF_ItemFaturamentoDetalhe::SpeedButton18Click(TObject*) {
  if (AcertoEncerrado()) return;
  TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
  AtivaQuery();
  // With ACERTO_PESSOA_JURIDICA at 0 the producer's notes have to be settled before any lot is
  // entered, as the lot added after the link is what writes the note. The clerk is taken to
  // TabSheet5 and the action ends.
  if (NumeroCampo(acerto, "ACERTO_PESSOA_JURIDICA") == 0 && !Q_LotesAbatidos->IsEmpty()) {
    AvisoNotas("Operação não permitida! \rExistem Lotes Abatidos para este acerto!");
    PageControl2->SetActivePage(TabSheet5);
    throw EAbort();
  }
  // Opened only if it is still closed; a query already open keeps its present row.
  if (!Q_Estado->Active()) {
    Q_Estado->ParamByName("ID_PROPRIEDADE_RURAL")
        .SetValue(acerto->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant());
    Q_Estado->Open();
  }
  // The search shows the note numbers as the country writes them while it
  // is open; the dialog's own handler comes back for the next search.
  // (The dialog outlives this screen: what is put back is its own.)
  TF_PesquisaGlobal5* dialogo = F_PesquisaGlobal5;
  dialogo->Query->AfterOpen = [this](TDataSet& ds) { PesquisaNotaProdutorAfterOpen(ds); };
  ScopeExit original([dialogo] {
    dialogo->Query->AfterOpen = [dialogo](TDataSet& ds) { dialogo->QueryAfterOpen(ds); };
  });
  // The search is limited to notes of this order, farm and entity. When no entity is loaded, 0 is
  // passed in its place, so the parameter is never left unbound.
  const Variant escolhido = F_PesquisaGlobal5->Open(
      kSqlPesquisaNotaProdutor, 8, "", pgWordSearch, 1, 1,
      {{"ID_ORDEM_COMPRA_GADO", F_FaturamentoDetalhe->OrdemCompra()},
       {"ID_PROPRIEDADE_RURAL", acerto->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant()},
       {"ID_ENTIDADE",
        Q_Entidade->IsEmpty() ? Variant(0) : Q_Entidade->FieldByName("ID_ENTIDADE")->AsVariant()}});
  // A null choice means that nothing was picked. It must stop here: passed on as 0, it would be
  // read by kSqlNotasVincular as a request for all notes.
  if (escolhido.IsNull()) return;
  VinculaNotaFiscalProdutor(NumeroCampo(acerto, "ID_PROPRIEDADE_RURAL"), escolhido.AsFloat(),
                            NumeroCampo(acerto, "ID_ACERTO"),
                            ValorOuZero(F_FaturamentoDetalhe->OrdemCompra()));
}

// Calls the search dialog's own handler, so that replacing AfterOpen for one search adds to its
// behaviour and does not take it away. Does nothing when the dialog does not exist.
void TF_ItemFaturamentoDetalhe::QueryAfterOpenOriginal(TDataSet& DataSet) {
  if (F_PesquisaGlobal5) F_PesquisaGlobal5->QueryAfterOpen(DataSet);
}

// The dialog's own formatting runs first and the country's mask is laid over it; in the opposite
// order the dialog could overwrite the mask. Outside the Spanish-speaking setting, or without the
// parameter row, the numbers stay as the dialog shows them.
void TF_ItemFaturamentoDetalhe::PesquisaNotaProdutorAfterOpen(TDataSet& DataSet) {
  QueryAfterOpenOriginal(DataSet);
  TQuery* parametro = F_FaturamentoDetalhe->Q_NotaEntradaParametro;
  if (PaisEspanhol() && parametro->Active() && !parametro->IsEmpty())
    DataSet.FieldByName("Nota              ")->DisplayFormat =
        parametro->FieldByName("MASCARA_NUMERO_DOCUMENTO")->AsString();
}

// Undoes the link of the selected producer's note under the same rule as SpeedButton18Click: with
// lots already entered on a settlement with ACERTO_PESSOA_JURIDICA at 0, the links are frozen
// until the lots are removed.
void TF_ItemFaturamentoDetalhe::SpeedButton20Click(TObject*) {
  if (AcertoEncerrado()) return;
  TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
  AtivaQuery();
  if (NumeroCampo(acerto, "ACERTO_PESSOA_JURIDICA") == 0 && !Q_LotesAbatidos->IsEmpty()) {
    AvisoNotas("Operação não permitida! \rExistem Lotes abatidos para este acerto.");
    PageControl2->SetActivePage(TabSheet5);
    throw EAbort();
  }
  if (Q_NotaFiscalProdutor->IsEmpty()) return;
  ExecutaSQL(kSqlDesvinculaNota,
             {{"id_nota_fiscal_produtor",
               Q_NotaFiscalProdutor->FieldByName("ID_NOTA_FISCAL_PRODUTOR")->AsVariant()}});
  // Reopened with the id_acerto bound earlier, so the note just unlinked drops out of the grid and
  // the footer sums follow.
  Q_NotaFiscalProdutor->Close();
  Q_NotaFiscalProdutor->Open();
}

// A complement or own note only completes what the third-party note leaves
// of the settlement's gross value.
void TF_ItemFaturamentoDetalhe::ValidaNotaPropriaOuComplemento(TDataSet& ds) {
  TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
  // The note being posted is left out by its key and its typed value added separately below.
  // Otherwise an edited note would count twice, once as stored and once as typed.
  auto q =
      AbreQuery(kSqlOutrasNotas,
                {{"id_acerto", acerto->FieldByName("ID_ACERTO")->AsVariant()},
                 {"id_acerto_nota_fiscal", ds.FieldByName("ID_ACERTO_NOTA_FISCAL")->AsVariant()}});
  // The ceiling is gross value plus returns plus the funrural, which the query gives as 0 unless
  // destaca_funrural_nota is 2. With 10,000.00 + 200.00 + 150.00 = 10,350.00 and other notes of
  // 10,000.00, a note of 350.00 passes and one of 350.01 is refused. Both sides are rounded to two
  // decimals so that floating-point residue cannot refuse an exact match. No row means no other
  // note counts, and the next check decides.
  if (!q->IsEmpty() &&
      Redonda(2, NumeroCampo(acerto, "VALOR_BRUTO") + NumeroCampo(q.get(), "valor_devolucao") +
                     NumeroCampo(q.get(), "valor_funrural")) <
          Redonda(2, NumeroCampo(q.get(), "valor_notas") +
                         ValorOuZero(ds.FieldByName("VALOR")->Value()))) {
    AvisoNotas(
        "Atenção! Não existe valor para ser gerado Nota de Complemento ou Nota Própria! A somatória dos valores das notas lançadas já atingiu o valor bruto do acerto!");
    throw EAbort();
  }
  // A complement or own note needs a third-party note to complete. This is a separate query
  // because the sum above does not tell the types apart.
  auto terceiro = AbreQuery(kSqlTemNotaTerceiro,
                            {{"ID_ACERTO", acerto->FieldByName("ID_ACERTO")->AsVariant()}});
  if (terceiro->IsEmpty()) {
    AvisoNotas(
        "Atenção! Não é possível lançar uma Nota de Complemento ou Nota Própria sem antes cadastrar uma Nota de Terceiro! ");
    throw EAbort();
  }
}

// Checks the fields in the order they are listed and stops at the first one missing, so the clerk
// sees one message at a time. It also writes to the record, filling the ICMS rate and clearing the
// category, and so must run before the post and not after it.
void TF_ItemFaturamentoDetalhe::ValidaCamposNota(TDataSet& ds) {
  const std::string tipo = ds.FieldByName("TIPO_NOTA")->AsString();
  auto vazio = [&](const char* c) { return Trim(ds.FieldByName(c)->AsString()).empty(); };
  // A number never typed and a typed 0 count alike as missing. SERIE is tested as text instead, so
  // a series of "0" is accepted.
  auto zero = [&](const char* c) { return ValorOuZero(ds.FieldByName(c)->Value()) == 0; };
  const std::pair<bool, const char*> obrigatorios[] = {
      {tipo.empty(), "Informar se a nota fiscal é PJ/NFe ou Nota Complementar !"},
      {zero("NUMERO_NOTA"), "Informar o número da Nota Fiscal!"},
      {vazio("ESPECIE"), "Informar a Espécie da Nota Fiscal!"},
      {vazio("SERIE"), "Informar a Série da Nota Fiscal!"},
      {zero("VALOR"), "Informar o valor total da Nota Fiscal!"},
  };
  for (const auto& [falta, mensagem] : obrigatorios) {
    if (!falta) continue;
    AvisoNotas(mensagem);
    throw EAbort();
  }
  // For a complement or own note an empty rate is taken as 0; on a third-party note it is left
  // null.
  if (tipo != "J" && ds.FieldByName("ALIQUOTA_ICMS")->IsNull())
    ds.FieldByName("ALIQUOTA_ICMS")->SetValue(Variant(0));
  // Own notes are not asked for a key here, nor are notes of another species. The comparison is
  // exact, so the species has to be written "NFe".
  if ((tipo == "C" || tipo == "J") && ds.FieldByName("ESPECIE")->AsString() == "NFe")
    ValidaChaveAcessoNota(ds);
  // The category belongs to complement notes only. Clearing it keeps a category chosen before the
  // type was changed from being stored on a third-party or own note.
  if (tipo != "C") {
    ds.FieldByName("CATEGORIA_COMPLEMENTO")->SetValue(Variant());
    return;
  }
  const Variant categoria = ds.FieldByName("CATEGORIA_COMPLEMENTO")->AsVariant();
  if (vazio("CATEGORIA_COMPLEMENTO")) {
    AvisoNotas(
        "Operação não permitida! Para o Tipo de Nota \"Terceiro Complemento\" é obrigatório informar a Categoria Entrada. Por favor verifique.");
    throw EAbort();
  }
  // The category may have been typed or may have been deactivated since, so it is looked up again
  // at posting time.
  if (AbreQuery(kSqlCategoriaComplemento, {{"CATEGORIA", categoria}})->IsEmpty()) {
    AvisoNotas(
        "Atenção! Categoria não localizada. Verifique se a categoria está ativa e se é uma categoria de complemento!");
    throw EAbort();
  }
}

// The seller's NF-e must be his own: its key names the farm's (or the
// rancher's) document and the note as typed.
void TF_ItemFaturamentoDetalhe::ValidaChaveAcessoNota(TDataSet& ds) {
  // The key is held as bare digits because the field's edit mask does not store its separators;
  // the positions used below depend on that.
  const std::string chave = Trim(ds.FieldByName("CHAVE_ACESSO")->AsString());
  if (chave.empty()) {
    Application().MessageBox(
        "A chave de acesso deve ser informada quando nota for complementar ou terceiro e espécie for NFe! ",
        "Informação", MB_OK | MB_ICONINFORMATION);
    throw EAbort();
  }
  auto q = AbreQuery(
      kSqlDocumentoPropriedade,
      {{"id_propriedade_rural",
        F_FaturamentoDetalhe->Q_Acerto->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant()}});
  const std::string documento = q->FieldByName("cpf_cnpj")->AsString();
  // Copy counts from 1. In the key two digits of state and four of year and month come first, so
  // the issuer's document takes positions 7 to 20. An 11-digit CPF is padded to 14 by the query,
  // so 12345678901 is compared as 00012345678901.
  const std::string emitente = Copy(chave, 7, 14);
  if (emitente != documento)
    throw Exception("O CNPJ: " + emitente +
                    " informado na chave de acesso diverge do CNPJ/CPF cadastrado na Propriedade "
                    "rural ou Entidade: " +
                    documento + " !");
  // The remaining parts of the key are compared with what was typed: state, number, series and
  // issue date. A series that is not a number is passed as -1, which no key can contain, so it
  // cannot match by accident. An empty result means the key agrees.
  const std::string erro =
      ValidaChaveAcesso(chave, static_cast<int>(NumeroCampo(q.get(), "codigo_orgao_sefaz")),
                        documento, "", static_cast<int64_t>(NumeroCampo(&ds, "NUMERO_NOTA")),
                        static_cast<int>(TextoParaValor(ds.FieldByName("SERIE")->AsString(), -1)),
                        55, TDateTime(ds.FieldByName("DATA_EMISSAO")->AsFloat()));
  if (!erro.empty()) {
    MessageDlg(erro, mtError, {mbOK});
    throw EAbort();
  }
}

// Bound on every open, so callers only have to close and open the query to see the notes of the
// settlement that is current then.
void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalBeforeOpen(TDataSet&) {
  Q_AcertoNotaFiscal->ParamByName("id_acerto")
      .SetValue(F_FaturamentoDetalhe->Q_Acerto->FieldByName("ID_ACERTO")->AsVariant());
}

// Formats are set again at each open. In Spanish-speaking countries the note number takes the mask
// from the parameters, provided there is a parameter row.
void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalAfterOpen(TDataSet& ds) {
  if (PaisEspanhol() && !F_FaturamentoDetalhe->Q_NotaEntradaParametro->IsEmpty())
    ds.FieldByName("NUMERO_NOTA")->DisplayFormat =
        F_FaturamentoDetalhe->Q_NotaEntradaParametro->FieldByName("MASCARA_NUMERO_DOCUMENTO")
            ->AsString();
  ds.FieldByName("VALOR")->DisplayFormat = "##,###,##0.00";
  ds.FieldByName("BASE_ICMS")->DisplayFormat = "0.00";
  ds.FieldByName("ALIQUOTA_ICMS")->DisplayFormat = "0.00";
  // The 0 after the first semicolon keeps the mask's punctuation out of the stored value, so
  // CHAVE_ACESSO holds digits only. ValidaChaveAcessoNota cuts the key by position and would read
  // the wrong digits if the separators were stored.
  ds.FieldByName("CHAVE_ACESSO")->EditMask =
      "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";
}

// An occurrence still being typed is posted before the lists are reopened, otherwise it would be
// lost with the move to another note. Then occurrences, payment forms and advances are read again
// for the note now selected.
void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalAfterScroll(TDataSet&) {
  if (Q_OcorrenciaAcerto->Editing()) Q_OcorrenciaAcerto->Post();
  AbreOcorrencias();
  AbreFormaPagamento();
  AbreAdiantamentosNota();
}

// The key is drawn from the sequence at once and not on insert, since the checks before the post
// and the package call after it already need it. Number, value, species and series start as 0 or
// blank, which ValidaCamposNota refuses, so a note cannot be stored with the defaults alone.
void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalAfterInsert(TDataSet& ds) {
  ds.FieldByName("ID_ACERTO_NOTA_FISCAL")
      ->SetValue(Variant(ProximoSequencial("VORTA_PEC.SQ_ACERTO_NOTA_FISCAL")));
  ds.FieldByName("ID_ACERTO")
      ->SetValue(F_FaturamentoDetalhe->Q_Acerto->FieldByName("ID_ACERTO")->AsVariant());
  ds.FieldByName("TIPO_NOTA")->SetValue(Variant("J"));
  for (const char* c : {"NUMERO_NOTA", "BASE_ICMS", "ALIQUOTA_ICMS", "VALOR"})
    ds.FieldByName(c)->SetValue(Variant(0));
  ds.FieldByName("SERIE")->SetValue(Variant(""));
  ds.FieldByName("ESPECIE")->SetValue(Variant(""));
}

// A third-party note must name a producer's note; any other type must fit within the settlement's
// value and follow a third-party note. EAbort thrown from here stops the post and leaves the
// record open for correction.
void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalBeforePost(TDataSet& ds) {
  const std::string tipo = ds.FieldByName("TIPO_NOTA")->AsString();
  if (tipo != "J") {
    ValidaNotaPropriaOuComplemento(ds);
  } else if (ds.FieldByName("ID_NOTA_FISCAL_PRODUTOR")->IsNull()) {
    AvisoNotas("Nota Fiscal do Produtor não informada!");
    throw EAbort();
  }
  ValidaCamposNota(ds);
}

// The order matters: the cached row is written first, then the package books the incoming note
// from it, then the funrural is spread over the settlement's notes. One transaction holds the
// three, so a note is not stored without its booking.
void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalAfterPost(TDataSet& ds) {
  const Variant acerto = F_FaturamentoDetalhe->Q_Acerto->FieldByName("ID_ACERTO")->AsVariant();
  NaTransacao(*Q_AcertoNotaFiscal->Database(), [&] {
    Q_AcertoNotaFiscal->ApplyUpdates();
    // This only empties the cache of changes already applied, so they are not sent again; it does
    // not end the database transaction.
    Q_AcertoNotaFiscal->CommitUpdates();
    ExecutaSQL(kSqlGeraNotaAcerto,
               {{"p_id_acerto", acerto},
                {"p_id_acerto_nota_fiscal", ds.FieldByName("ID_ACERTO_NOTA_FISCAL")->AsVariant()}});
    ExecutaSQL(kSqlRateioFunruralNotas, {{"p_id_acerto", acerto}});
  });
}

// Complement and own notes complete the third-party note, so it cannot go while one of them
// stands. Those whose NF-e was cancelled or denied do not hold it back, and notes of the other
// types are deleted without this check.
void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalBeforeDelete(TDataSet& ds) {
  if (ds.FieldByName("TIPO_NOTA")->AsString() != "J") return;
  auto q = AbreQuery(
      kSqlExisteValida,
      {{"id_acerto", F_FaturamentoDetalhe->Q_Acerto->FieldByName("ID_ACERTO")->AsVariant()}});
  if (!q->IsEmpty()) {
    AvisoNotas(
        "Atenção! Operação não permitida, primeiro exclua as Notas Terceiro Complemento ou Própria!");
    throw EAbort();
  }
}

// Opens no transaction of its own, unlike AfterPost: the DELETE runs inside the one
// SpeedButton19Click has started, together with the titles and the incoming note.
void TF_ItemFaturamentoDetalhe::Q_AcertoNotaFiscalAfterDelete(TDataSet&) {
  Q_AcertoNotaFiscal->ApplyUpdates();
  Q_AcertoNotaFiscal->CommitUpdates();
}

// Display only: the values keep their full precision, and the footer sums carry a format of their
// own set in MontaNotasProdutor.
void TF_ItemFaturamentoDetalhe::Q_NotaFiscalProdutorAfterOpen(TDataSet& ds) {
  for (const char* c : {"BASE_CALCULO_ICMS", "ALIQUOTA_ICMS", "VALOR_TOTAL", "VALOR_ICMS"})
    ds.FieldByName(c)->DisplayFormat = "#,##0.00";
}

}  // namespace vorta
