/*
 * Forwards the wait box's interrupt and slow-compile answers to the compiler, and reports the end
 * as the opposite of IsCompiling.
 */
#pragma once

// The progress box's hold on the program's compiler wrapper.

#include "dll/CDllDC42.h"
#include "ihm/dialogs/logic/CIhmCompileWait.h"

class CIhmDllCompileControl : public IIhmCompileControl
{
public:
    explicit CIhmDllCompileControl(CDllDC42& compiler) : m_compiler(compiler) {}

    void RequestInterrupt() override { m_compiler.RequestInterrupt(); }
    void AnswerSlowCompile(bool goOn) override { m_compiler.AnswerSlowCompile(goOn); }
    bool HasEnded() override { return !m_compiler.IsCompiling(); }

private:
    // Not owned: the compiler must outlive this object.
    CDllDC42& m_compiler;
};
