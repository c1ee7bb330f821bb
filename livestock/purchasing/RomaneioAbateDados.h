#pragma once
// The statements of the slaughter romaneio: its header, carcasses and
// summaries as the order detail and the settlement e-mail read them, the
// company heading it, the species weighed and a carcass's typing
// abbreviation. Parameters: the batch (ID_LOTE_ABATE, LOTE_ABATE for the
// totals), the carcass range PRIMEIRA_CABECA..ULTIMA_CABECA (ID_CARCACA_PESAGEM)
// and a species (ID_ESPECIE_GADO; 0 or Null every species).
namespace vorta {

extern const char* const kSqlPesagemCarcaca;
extern const char* const kSqlPrincipal;
extern const char* const kSqlTotalEspecie;
extern const char* const kSqlTotalizacao;
extern const char* const kSqlCalcTotalClassif;
extern const char* const kSqlTotalTipificacao;
extern const char* const kSqlTotalQualidade;
extern const char* const kSqlTotalLayoutD;
extern const char* const kSqlTotalTipificacaoCarcaca;
extern const char* const kSqlTotalQualidadeCarcaca;
extern const char* const kSqlTotalLayoutDCarcaca;
extern const char* const kSqlEmpresaRomaneio;
extern const char* const kSqlEspeciesPesadas;
extern const char* const kSqlSiglaTipificacao;
extern const char* const kSqlSiglaTipificacaoDupla;

}  // namespace vorta
